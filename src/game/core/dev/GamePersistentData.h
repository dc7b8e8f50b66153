// A footballer's profile for a manager's career: a team and a league, a salary, skills, potions and a look.
// Nothing in the game plays it yet. Its accessors keep every value within its limits.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "game/core/DateTime.h"

#include <algorithm>
#include <string>

namespace tc {

// Each property is a pair of overloads with one name: without an argument it reads, with one it
// writes. Limits are applied in one of two places. Counts and percentages are clamped when
// written, so their fields already hold legal values, while the three skills are capped at 100
// when read. Code added inside the class should go through the accessors, since the raw skill
// fields can be larger than what callers see.
class GamePersistentData {
public:
    bool Iniciado() const { return empezado; }
    void Iniciado(bool value) { empezado = value; }
    // The field behind this pair has another name, primerPartido.
    bool Tutorial() const { return primerPartido; }
    void Tutorial(bool value) { primerPartido = value; }
    bool TutorialTienda() const { return tutorialTienda; }
    void TutorialTienda(bool value) { tutorialTienda = value; }
    int Jornada() const { return jornada; }
    // A negative value becomes 0, which is below the 1 that a new profile starts with.
    void Jornada(int value) { jornada = atLeastZero(value); }
    int JornadasSinEventos() const { return jornadasSinEventos; }
    void JornadasSinEventos(int value) { jornadasSinEventos = atLeastZero(value); }

    DateTime TiempoCuentaAtras() const { return tiempoCuentaAtras; }
    void TiempoCuentaAtras(DateTime value) { tiempoCuentaAtras = value; }
    DateTime TiempoEmpiezaComprado() const { return tiempoEmpiezaComprado; }
    void TiempoEmpiezaComprado(DateTime value) { tiempoEmpiezaComprado = value; }
    int TiempoComprado() const { return tiempoComprado; }
    void TiempoComprado(int value) { tiempoComprado = value; }
    bool TiempoIlimitado() const { return ilimitado; }
    // Independent of TiempoComprado: setting either one leaves the other as it was.
    void TiempoIlimitado(bool value) { ilimitado = value; }
    bool ExtraExtra() const { return extraExtra; }
    void ExtraExtra(bool value) { extraExtra = value; }
    bool Traspasado() const { return traspasado; }
    void Traspasado(bool value) { traspasado = value; }
    bool AddFree() const { return addFree; }
    void AddFree(bool value) { addFree = value; }

    /// The salary's multiplier.
    float XSueldo() const { return multiplicadorSueldo; }
    // Zero is allowed and is also the starting value, so a salary multiplied by this comes to
    // nothing until a multiplier is set.
    void XSueldo(float value) { multiplicadorSueldo = atLeastZero(value); }
    bool PlusEntrenador() const { return plusEntrenador; }
    void PlusEntrenador(bool value) { plusEntrenador = value; }
    bool PlusAficion() const { return plusAficion; }
    void PlusAficion(bool value) { plusAficion = value; }
    bool PlusEntrenos() const { return plusEntrenos; }
    void PlusEntrenos(bool value) { plusEntrenos = value; }
    bool PlusEventos() const { return plusEventos; }
    void PlusEventos(bool value) { plusEventos = value; }

    const std::string& Nombre() const { return name; }
    // Taken by value and then moved, so a temporary is not copied. The getter returns a reference
    // to the field, so a caller that keeps it sees the next name set here.
    void Nombre(std::string value) { name = std::move(value); }
    int DorsalDerecha() const { return dorsalDerecha; }
    void DorsalDerecha(int value) { dorsalDerecha = atLeastZero(value); }
    int DorsalIzquierda() const { return dorsalIzquierda; }
    void DorsalIzquierda(int value) { dorsalIzquierda = atLeastZero(value); }
    const std::string& Liga() const { return liga; }
    void Liga(std::string value) { liga = std::move(value); }
    int Edad() const { return edad; }
    void Edad(int value) { edad = atLeastZero(value); }
    int Team() const { return team; }
    void Team(int value) { team = atLeastZero(value); }
    int Stamina() const { return stamina; }
    void Stamina(int value) { stamina = atLeastZero(value); }
    int Coins() const { return coins; }
    // Spending more than there is ends at 0 without any error: with 30 coins, writing 30 - 50
    // stores 0. A caller that sells something must compare the price with the balance first.
    void Coins(int value) { coins = atLeastZero(value); }
    int GainedCoins() const { return gainedCoins; }
    // A tally of its own: writing it does not add to Coins, nor does writing Coins change it.
    void GainedCoins(int value) { gainedCoins = atLeastZero(value); }
    int Diamantes() const { return diamonds; }
    void Diamantes(int value) { diamonds = atLeastZero(value); }

    /// Leadership is what the coach and the fans think of the player, half each.
    float Liderazgo() const { return (entrenador + aficion) / 2; }
    float Entrenador() const { return entrenador; }
    // Written values are cut to 0 through 100, so 130 is stored as 100 and -5 as 0. As the fans'
    // value is cut in the same way, their mean in Liderazgo stays in that range too: 80 and 50
    // give 65.
    void Entrenador(float value) { entrenador = percent(value); }
    float Aficion() const { return aficion; }
    void Aficion(float value) { aficion = percent(value); }
    bool Suplente() const { return suplente; }
    void Suplente(bool value) { suplente = value; }
    bool Capitan() const { return capitan; }
    void Capitan(bool value) { capitan = value; }

    // Training may store a skill above 100; it counts as 100.
    int Potencia() const { return std::min(potencia, kBestSkill); }
    // The stored number may pass 100, but an increment built on the getter starts from the capped
    // value. From 98, adding 5 stores 103 and reads as 100; adding 5 again stores 105, not 108.
    void Potencia(int value) { potencia = atLeastZero(value); }
    int Precision() const { return std::min(precision, kBestSkill); }
    // Works as Potencia does: only the lower limit is applied on writing.
    void Precision(int value) { precision = atLeastZero(value); }
    int Resistencia() const { return std::min(resistencia, kBestSkill); }
    void Resistencia(int value) { resistencia = atLeastZero(value); }

    const std::string& Textura() const { return textura; }
    void Textura(std::string value) { textura = std::move(value); }
    const std::string& Botas() const { return botas; }
    void Botas(std::string value) { botas = std::move(value); }
    // Null until a body has been set, so check the pointer before using it.
    Object* Cuerpo() const { return cuerpo.get(); }
    void Cuerpo(Object* value) { cuerpo = value; }
    Object* Pelo() const { return pelo.get(); }
    void Pelo(Object* value) { pelo = value; }
    // The method's name hides the type's name inside this class, which is why the type is written
    // as tc::Color.
    tc::Color Color() const { return color; }
    void Color(tc::Color value) { color = value; }

    int TotalPases() const { return totalPases; }
    void TotalPases(int value) { totalPases = atLeastZero(value); }
    int TotalGoals() const { return totalGoals; }
    void TotalGoals(int value) { totalGoals = atLeastZero(value); }
    int TotalAsistencias() const { return totalAsist; }
    void TotalAsistencias(int value) { totalAsist = atLeastZero(value); }
    int TotalPartidos() const { return totalMatch; }
    void TotalPartidos(int value) { totalMatch = atLeastZero(value); }
    int TotalGanados() const { return totalWin; }
    // Not compared with TotalPartidos. Whoever records a won match has to raise both totals.
    void TotalGanados(int value) { totalWin = atLeastZero(value); }

    bool PocionEnergia() const { return pocionEnergia; }
    void PocionEnergia(bool value) { pocionEnergia = value; }
    bool PocionPotencia() const { return pocionPotencia; }
    void PocionPotencia(bool value) { pocionPotencia = value; }
    bool PocionPrecision() const { return pocionPrecision; }
    void PocionPrecision(bool value) { pocionPrecision = value; }
    bool PocionResistencia() const { return pocionResistencia; }
    void PocionResistencia(bool value) { pocionResistencia = value; }
    bool AffinityCoach() const { return affinityCoach; }
    void AffinityCoach(bool value) { affinityCoach = value; }
    bool AffinityFans() const { return affinityFans; }
    void AffinityFans(bool value) { affinityFans = value; }
    bool NotificationReward() const { return notificationReward; }
    void NotificationReward(bool value) { notificationReward = value; }
    DateTime LeaveTime() const { return leaveTime; }
    void LeaveTime(DateTime value) { leaveTime = value; }
    int PeloIndex() const { return peloIndex; }
    void PeloIndex(int value) { peloIndex = value; }

private:
    // Applied on reading only, so raising it would bring hidden points to light: a stored 140
    // would read as 120 under a limit of 120.
    static constexpr int kBestSkill = 100;

    // A template, because int counts and the float multiplier share it. Number{0} gives the zero
    // the same type as the value, which std::max needs to deduce a single type.
    template <class Number> static Number atLeastZero(Number value) { return std::max(value, Number{0}); }
    // Both ends are included, so 0 and 100 pass unchanged.
    static float percent(float value) { return std::clamp(value, 0.0F, 100.0F); }

    bool empezado = false;
    bool primerPartido = false;
    bool tutorialTienda = false;
    // The initial values here do not go through the setters, so a new one must be within its
    // limits by itself.
    int jornada = 1;
    int jornadasSinEventos = 0;
    DateTime tiempoCuentaAtras;
    DateTime tiempoEmpiezaComprado;
    int tiempoComprado = 0;
    bool ilimitado = false;
    bool extraExtra = false;
    bool traspasado = false;
    bool addFree = false;
    float multiplicadorSueldo = 0;
    bool plusEntrenador = false;
    bool plusAficion = false;
    bool plusEntrenos = false;
    bool plusEventos = false;
    std::string name;
    int dorsalDerecha = 0;
    int dorsalIzquierda = 0;
    std::string liga;
    int edad = 0;
    int team = 0;
    int stamina = 0;
    int coins = 0;
    int gainedCoins = 0;
    int diamonds = 0;
    /// Kept for the record's shape: leadership is worked out from the coach and the fans.
    [[maybe_unused]] float liderazgo = 0;
    // This and the fans' value both start at 0, and so does the leadership worked out from them.
    float entrenador = 0;
    float aficion = 0;
    bool suplente = false;
    bool capitan = false;
    // The three skills are kept here uncapped. Read them through their accessors to get the value
    // that counts.
    int potencia = 0;
    int precision = 0;
    int resistencia = 0;
    std::string textura;
    std::string botas;
    // The setter takes a plain pointer and the getter gives one back; the Ref stays inside the
    // class.
    Ref<Object> cuerpo;
    Ref<Object> pelo;
    // Qualified for the same reason as in the accessors: a plain Color would name the method.
    tc::Color color;
    int totalPases = 0;
    int totalGoals = 0;
    int totalAsist = 0;
    int totalMatch = 0;
    int totalWin = 0;
    bool pocionEnergia = false;
    bool pocionPotencia = false;
    bool pocionPrecision = false;
    bool pocionResistencia = false;
    bool affinityCoach = false;
    bool affinityFans = false;
    bool notificationReward = false;
    DateTime leaveTime;
    // Starts at 1, unlike the other counters that start at 0, except jornada.
    int peloIndex = 1;
};

} // namespace tc
