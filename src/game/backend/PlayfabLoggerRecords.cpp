// The two cloud records: "Save", the progress, and "Data", what the player owns.
#include "engine/core/Log.h"
#include "game/backend/PlayfabLogger.h"
#include "game/backend/account/PlayFabSave.h"
#include "game/core/DataSaver.h"
#include "game/home/wardrobe/ExtrasVestuario.h"
#include "platform/backend/Backend.h"

namespace tc {

namespace {

/// Adds the account's ids to what the device owns of `family`, storing it when it grew, and the device's to the
/// account's. The wardrobe's own record is the one merged, so that what it shows and later stores holds both. An id
/// that this game does not offer stays in the account, for the game that sold it, and out of the device's record,
/// which would not be readable with it.
void mergeOwnership(ExtrasFamily& family, std::vector<int>& account) {
    std::vector<int> offered = account;
    std::erase_if(offered, [&family](int id) { return id < 0 || id >= family.count; });
    std::vector<int>& owned = family.record().idsUnlocked;
    if (MeterEnALoQueNoTengaDeB(owned, offered)) family.save();
    MeterEnALoQueNoTengaDeB(account, owned);
}

} // namespace

// Every login asks for the records, so an empty map is an account that has none.
void PlayfabLogger::readRecords(const UserRecords& records, bool bySocialAccount) {
    if (const auto data = records.find(kDataRecord); data != records.end()) {
        if (const std::optional<UserData> read = userData.overwrittenBy(data->second)) {
            userData = *read;
            storedUserData_ = *read;
        } else {
            log::error("The cloud record \"{}\" is damaged, and is not used", kDataRecord);
        }
    }
    if (const auto save = records.find(kSaveRecord); save != records.end()) {
        DataLoadedFromPlayFab = true;
        std::optional<PlayFabSave> read = PlayFabSave::fromJson(save->second);
        if (!read) log::error("The cloud record \"{}\" is damaged, and is not used", kSaveRecord);
        if (DataSaver::instance) {
            DataSaver::instance->SetPlayFabData(read ? std::make_shared<PlayFabSave>(*read) : nullptr);
        }
    } else if (bySocialAccount) {
        OnSaveNotFoundInPlayFab.raise();
    }
}

void PlayfabLogger::allowUploads(Uploads uploads) {
    uploads_ = uploads;
    UploadUserData();
}

void PlayfabLogger::UpdatePlayerData() {
    if (!m_isUserLogged || uploads_ != Uploads::All || !DataSaver::instance) return;
    log::info("Saving to Playfab...");
    // The same as the local file, an armed fireball included.
    const SaveClass saved = DataSaver::instance->record();
    const PlayFabSave save{saved, saved.energy.value_or(SerializableEnergyManager{})};
    backend().updateUserData(
        kSaveRecord, save.toJson(), [] { log::info("Successfully saved user data"); }, logBackendError);
}

void PlayfabLogger::SyncUserData() {
    if (PlayfabId.empty()) return;
    mergeOwnership(PremiumVestuario::family(), userData.EquipPremium);
    mergeOwnership(VictoriaVestuario::family(), userData.Bailes);
    UploadUserData();
}

void PlayfabLogger::UploadUserData() {
    if (!m_isUserLogged || uploads_ == Uploads::None || userData == storedUserData_) return;
    storedUserData_ = userData;
    backend().updateUserData(
        kDataRecord, userData.toJson(), [] { log::info("Successfully updated user data"); }, logBackendError);
}

} // namespace tc
