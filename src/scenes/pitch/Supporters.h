// Life in the stands: the crowd, its flags, its smoke and the flashes of its cameras.
#pragma once

namespace tc {

class Object;
class stageManager;

/// Answers the component that gives them their stage's colours.
stageManager& addSupporters(Object& stadium);

} // namespace tc
