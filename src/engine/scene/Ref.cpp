/*
 * Turns the following of an empty reference into a logic_error.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <string>

namespace tc {

void throwEmptyRef(const char* function) { throw std::logic_error{std::string{"empty reference in "} + function}; }

} // namespace tc
