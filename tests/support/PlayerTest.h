#pragma once

#include "client/ScratchFolder.h"
#include "game/core/DataSaver.h"
#include "platform/device/Device.h"
#include "platform/network/OnlineServices.h"
#include "support/EngineTest.h"

namespace tc {

/// An empty world on a device with a scratch data folder, at noon on 2030-01-01.
class PlayerTest : public EngineTest {
protected:
    static constexpr double kNoon = 1'893'499'200;

    PlayerTest() : EngineTest({.utc = kNoon}) {}
    ~PlayerTest() override { engine.shutDown(); }

    /// Brings the player's state to life, from whatever the data folder holds, and lets it hand over.
    DataSaver& startPlayer() {
        if (DataSaver::instance) world().destroyNow(DataSaver::instance->object());
        world().instantiate("DataSaver", [](Object& object) { object.add<DataSaver>(); });
        runFrames(2);
        return *DataSaver::instance;
    }

    ScratchFolder data;
    Device device{{.dataFolder = data.path(), .language = "English", .simulated = true}};
    /// With no server: every call fails on a later frame.
    OnlineServices online;
};

} // namespace tc
