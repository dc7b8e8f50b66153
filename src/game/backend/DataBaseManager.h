// The download of a social player's progress from the web database of before the accounts: a chain of form posts,
// one at a time, that fills a cloud copy for the comparison. It only reads. A chain that fails or times out midway is
// thrown away whole.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/PlayerState.h"
#include "platform/network/Http.h"

namespace tc {

class DataBaseManager final : public Component {
public:
    enum class TypeOfRequest {
        GET_ID,
        GET_USERDATA,
        GET_EQUIPMENT,
        GET_LEVELS,
        GET_MISSION,
        GET_SKILL,
        GET_STATS,
        GET_MAXPROGRESS,
        TEST,
        NONE
    };

    /// One step's outcome; after the last step's success the cloud copy is in `DataSaver::_cloudSave`.
    inline static Event<TypeOfRequest, bool> onDBEvent;
    /// A step had no answer in time. `onDBEvent` tells of it as a failure too.
    inline static Event<> onTimeOut;

    static DataBaseManager* Instance() { return instance.get(); }

    /// Starts the chain for the signed-in social account.
    void GetUser();
    void TestConnection();
    /// From `GetUser` to the chain's end.
    bool Downloading() const { return currentRequest != TypeOfRequest::NONE && currentRequest != TypeOfRequest::TEST; }

private:
    inline static Ref<DataBaseManager> instance;

    void awake() override;
    void update() override;

    void send(TypeOfRequest request, HttpRequest::Form fields);
    void answered(TypeOfRequest request, const HttpResponse& response);
    /// Writes the answer into the copy and sends the next request. Throws for an answer that makes no sense.
    void take(TypeOfRequest request, const std::string& text);
    void failed(TypeOfRequest request);
    void finish(TypeOfRequest request, bool success);
    void sendUserRequest(TypeOfRequest request, HttpRequest::Form fields = {});

    TypeOfRequest currentRequest = TypeOfRequest::NONE;
    int currentSavedWorld = -1;
    int userId_ = 0;
    /// The copy as the chain has filled it so far.
    SaveClass download_;
    double _lastRequestTime = 0;
    float _timeLimit = 10;
    bool _pendingOp = false;
    bool _dbaccess = false;
    /// Lives as long as the request in flight is wanted.
    std::optional<Lifetime> waiting_;
};

} // namespace tc
