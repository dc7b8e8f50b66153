#include "game/backend/DataBaseManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/backend/FacebookManager.h"
#include "game/core/DataSaver.h"
#include "platform/Settings.h"
#include "platform/network/HttpClient.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace tc {

namespace {

using Json = nlohmann::json;
using Request = DataBaseManager::TypeOfRequest;

/// Well past the career's stages; a database that goes on is not believed.
constexpr int kMostStages = 64;
constexpr std::size_t kMostEntries = 1024;
constexpr float kMostCurrency = 1e9F;
constexpr double kTransportSlack = 5;

const char* scriptOf(Request request) {
    switch (request) {
    case Request::GET_ID: return "GetUserID.php";
    case Request::GET_USERDATA: return "GetUserData.php";
    case Request::GET_EQUIPMENT: return "GetUserEquipment.php";
    case Request::GET_LEVELS: return "GetUserLevelProgress.php";
    case Request::GET_MISSION: return "GetUserMissions.php";
    case Request::GET_SKILL: return "GetUserSkill.php";
    case Request::GET_STATS: return "GetUserStats.php";
    case Request::GET_MAXPROGRESS: return "GetMaxProgress.php";
    default: return "TestConnection.php";
    }
}

/// Thrown for an answer that is not what its request asks for.
struct Nonsense {};

/// A whole decimal number, as text.
int decimalText(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) throw Nonsense{};
    return value;
}

/// A value of a JSON answer read as its text: 12 and "12" are both 12.
int decimal(const Json& value) {
    if (value.is_number_integer()) return decimalText(value.dump());
    if (value.is_string()) return decimalText(value.get<std::string>());
    throw Nonsense{};
}

int count(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) throw Nonsense{};
    const int value = decimal(*found);
    if (value < 0) throw Nonsense{};
    return value;
}

float amount(const Json& object, const char* key) {
    const auto value = static_cast<float>(count(object, key));
    if (value > kMostCurrency) throw Nonsense{};
    return value;
}

Json parsed(const std::string& text, bool wantArray) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (wantArray ? !json.is_array() : !json.is_object()) throw Nonsense{};
    if (wantArray && json.size() > kMostEntries) throw Nonsense{};
    return json;
}

std::vector<int> numbers(const Json& array) {
    if (!array.is_array() || array.size() > kMostEntries) throw Nonsense{};
    std::vector<int> out;
    for (const Json& each : array) out.push_back(decimal(each));
    return out;
}

// The cloud setters: each writes one answer into the copy.

void SetCloudData(SaveClass& copy, const Json& data) {
    copy.coins = amount(data, "coins");
    copy.diamonds = amount(data, "diamonds");
    copy.hearts = amount(data, "hearts");
    copy.maxHearts = amount(data, "MaxHearts");
    copy.superShots = amount(data, "SuperShots");
    copy.adsOff = count(data, "AdsOff") == 1;
}

void SetCloudEquipment(SaveClass& copy, const Json& gear) {
    copy.equipments.clear();
    for (const Json& category : gear) copy.equipments.push_back(numbers(category));
}

void SetWorldProgress(SaveClass& copy, const Json& stars, int world) {
    auto& stages = copy.passedLevelsStars;
    if (stages.size() < static_cast<std::size_t>(world) + 1) stages.resize(world + 1);
    const std::vector<int> read = numbers(stars);
    stages[world].insert(stages[world].end(), read.begin(), read.end());
}

void SetCloudMission(SaveClass& copy, const Json& mission) {
    copy.currMission = count(mission, "currentMission");
    copy.currMissionCounter = count(mission, "currentCounter");
}

void SetCloudStats(SaveClass& copy, const Json& stats) {
    copy.totalShoots = count(stats, "totalShoots");
    copy.totalGoals = count(stats, "totalGoals");
    copy.topCornerGoals = count(stats, "topCornerGoals");
    copy.poleHits = count(stats, "poleHits");
    copy.bestGoalStreak = count(stats, "bestGoalStreak");
    copy.maxDistGoal = count(stats, "maxDistGoal");
    copy.superShotsDone = count(stats, "superShotsDone");
}

void SetCloudMaxProgress(SaveClass& copy, const Json& progress) {
    copy._maxWorld = count(progress, "maxWorld");
    copy._maxLevel = count(progress, "maxLevel");
}

/// A new copy: numbers 0 and no lists, as the download starts it.
SaveClass emptyCopy() {
    SaveClass copy;
    copy.coins = copy.diamonds = copy.hearts = copy.maxHearts = copy.superShots = 0;
    copy.currMission = 0;
    copy.passedLevelsStars.clear();
    copy.passedLevelsSkillLevel.clear();
    copy.lastGoalPoints.clear();
    return copy;
}

} // namespace

void DataBaseManager::awake() {
    if (instance) return world().destroy(object());
    instance = this;
    world().keep(object());
}

void DataBaseManager::update() {
    if (!_pendingOp || Time::now() - _lastRequestTime < _timeLimit) return;
    _pendingOp = false;
    waiting_.reset();
    const Request request = std::exchange(currentRequest, Request::NONE);
    log::warning("The web database did not answer in time");
    onTimeOut.raise();
    // The chain is over, and the login screen must offer a way on.
    if (request != Request::NONE) onDBEvent.raise(request, false);
}

void DataBaseManager::GetUser() {
    if (DataSaver::instance) DataSaver::instance->_cloudSave.reset();
    const FacebookManager* facebook = FacebookManager::Instance();
    if (settings().webDatabaseUrl.empty() || !facebook || !facebook->IsUserLogged()) {
        // No database to ask: as if it did not know the player, on a later frame like any answer.
        currentRequest = Request::GET_ID;
        engine().post(guarded(this, [this] { failed(Request::GET_ID); }));
        return;
    }
    send(Request::GET_ID, {{"fb_id", FacebookManager::Instance()->GetFBId()}});
}

void DataBaseManager::TestConnection() {
    const Settings& options = settings();
    HttpRequest request = HttpRequest::formPost(options.webDatabaseUrl + scriptOf(Request::TEST),
                                                {{"db_host", options.webDatabaseHost},
                                                 {"db_username", options.webDatabaseUser},
                                                 {"db_password", options.webDatabasePassword},
                                                 {"db_name", options.webDatabaseName}});
    request.timeoutSeconds = _timeLimit;
    web().send(std::move(request), guarded(this, [this](const HttpResponse& response) {
                   _dbaccess = response.ok() && response.body != "FAIL";
                   log::info("{}", _dbaccess ? "Connection done!" : "DB connection failed");
               }));
}

void DataBaseManager::sendUserRequest(Request request, HttpRequest::Form fields) {
    fields.insert(fields.begin(), {"id", std::to_string(userId_)});
    send(request, std::move(fields));
}

void DataBaseManager::send(Request request, HttpRequest::Form fields) {
    const Settings& options = settings();
    HttpRequest::Form form{{"db_host", options.webDatabaseHost},
                           {"db_username", options.webDatabaseUser},
                           {"db_password", options.webDatabasePassword},
                           {"db_name", options.webDatabaseName}};
    form.insert(form.end(), fields.begin(), fields.end());
    HttpRequest post =
        HttpRequest::formPost(options.webDatabaseUrl + options.webDatabaseFolder + scriptOf(request), form);
    // The chain's own time-out, in game time, comes first.
    post.timeoutSeconds = _timeLimit + kTransportSlack;
    currentRequest = request;
    _lastRequestTime = Time::now();
    _pendingOp = true;
    waiting_.emplace();
    web().send(std::move(post),
               guarded(*waiting_, [this, request](const HttpResponse& response) { answered(request, response); }));
}

void DataBaseManager::answered(Request request, const HttpResponse& response) {
    waiting_.reset();
    _pendingOp = false;
    const bool refused =
        !response.ok() || response.body == "FAIL" || (request != Request::GET_ID && response.body == "null");
    if (refused) return failed(request);
    try {
        take(request, response.body);
    } catch (const Nonsense&) {
        log::warning("The web database's answer to {} makes no sense", scriptOf(request));
        return failed(request);
    }
    onDBEvent.raise(request, true);
}

void DataBaseManager::take(Request request, const std::string& text) {
    switch (request) {
    case Request::GET_ID: try { userId_ = decimalText(text);
        } catch (const Nonsense&) {
            log::warning("Couldn't parse db answer into proper int");
            throw;
        }
        currentSavedWorld = -1;
        download_ = emptyCopy();
        if (FacebookManager::Instance()) FacebookManager::Instance()->SetUserId(userId_);
        sendUserRequest(Request::GET_USERDATA);
        return;
    case Request::GET_USERDATA:
        SetCloudData(download_, parsed(text, false));
        sendUserRequest(Request::GET_EQUIPMENT);
        return;
    case Request::GET_EQUIPMENT:
        SetCloudEquipment(download_, parsed(text, true));
        sendUserRequest(Request::GET_LEVELS, {{"world", std::to_string(++currentSavedWorld)}});
        return;
    case Request::GET_LEVELS:
        SetWorldProgress(download_, parsed(text, true), currentSavedWorld);
        if (currentSavedWorld + 1 >= kMostStages) throw Nonsense{};
        sendUserRequest(Request::GET_LEVELS, {{"world", std::to_string(++currentSavedWorld)}});
        return;
    case Request::GET_MISSION:
        SetCloudMission(download_, parsed(text, false));
        sendUserRequest(Request::GET_SKILL);
        return;
    case Request::GET_SKILL: try { download_.skillLevel = decimalText(text);
        } catch (const Nonsense&) {
            log::warning("Couldn't parse user skill.");
            throw;
        }
        sendUserRequest(Request::GET_STATS);
        return;
    case Request::GET_STATS:
        SetCloudStats(download_, parsed(text, false));
        sendUserRequest(Request::GET_MAXPROGRESS);
        return;
    case Request::GET_MAXPROGRESS:
        SetCloudMaxProgress(download_, parsed(text, false));
        log::info("Everything should be okay, compare progress...");
        currentRequest = Request::NONE;
        if (DataSaver::instance) DataSaver::instance->_cloudSave = std::move(download_);
        return;
    default: return;
    }
}

void DataBaseManager::failed(Request request) {
    currentRequest = Request::NONE;
    switch (request) {
    case Request::GET_ID: log::info("New facebook user, create data"); break;
    case Request::GET_USERDATA: log::info("id found but no data is set"); break;
    case Request::GET_LEVELS:
        if (currentSavedWorld >= 1) {
            // The first stage without data ends the stages.
            log::info("Should get mission progress next");
            sendUserRequest(Request::GET_MISSION);
        } else {
            log::info("No level progress found in world: {}", currentSavedWorld);
        }
        break;
    default: break;
    }
    onDBEvent.raise(request, false);
}

} // namespace tc
