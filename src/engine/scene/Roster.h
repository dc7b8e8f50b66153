#pragma once

#include <vector>

namespace tc {

/// The enabled components of one kind, for the system that serves them. They enter and leave by themselves.
template <class T> class Roster {
public:
    static const std::vector<T*>& all() { return members; }
    static void enter(T& member) { members.push_back(&member); }
    static void leave(T& member) { std::erase(members, &member); }

private:
    inline static std::vector<T*> members;
};

} // namespace tc
