// The two cloud records: "Save", the progress, and "Data", what the player owns.
#include "engine/core/Log.h"
#include "game/backend/PlayfabLogger.h"
#include "game/backend/account/PlayFabSave.h"
#include "game/core/DataSaver.h"
#include "platform/backend/Backend.h"
#include "platform/device/Preferences.h"

#include <nlohmann/json.hpp>

namespace tc {

namespace {

using Json = nlohmann::ordered_json;

/// Adds the account's ids to the device's ownership record under `key`, and the device's to the account's.
void mergeOwnership(const char* key, std::vector<int>& account) {
    Json record = Json::parse(prefs().getString(key), nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) record = Json{{"idsUnlocked", {0}}, {"idSelected", 0}};
    std::vector<int> owned{0};
    if (const auto ids = record.find("idsUnlocked"); ids != record.end()) {
        try {
            owned = ids->get<std::vector<int>>();
        } catch (const Json::exception&) {
            log::error("The preference \"{}\" holds no list of ids", key);
        }
    }
    if (MeterEnALoQueNoTengaDeB(owned, account)) {
        record["idsUnlocked"] = owned;
        prefs().setString(key, record.dump());
    }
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
    const DataSaver& player = *DataSaver::instance;
    const PlayFabSave save{player, player.record().energy.value_or(SerializableEnergyManager{})};
    backend().updateUserData(
        kSaveRecord, save.toJson(), [] { log::info("Successfully saved user data"); }, logBackendError);
}

void PlayfabLogger::SyncUserData() {
    if (PlayfabId.empty()) return;
    mergeOwnership("Premium", userData.EquipPremium);
    mergeOwnership("VictoriasAnim", userData.Bailes);
    UploadUserData();
}

void PlayfabLogger::UploadUserData() {
    if (!m_isUserLogged || uploads_ == Uploads::None || userData == storedUserData_) return;
    storedUserData_ = userData;
    backend().updateUserData(
        kDataRecord, userData.toJson(), [] { log::info("Successfully updated user data"); }, logBackendError);
}

} // namespace tc
