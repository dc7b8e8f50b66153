/*
 * Constructor and destructor maintain the pointer that `store()` dereferences, so a `Store` must
 * exist before that call.
 */
#include "platform/store/Store.h"

namespace tc {

namespace {

Store* current = nullptr;

} // namespace

Store::Store() { current = this; }

Store::~Store() { current = nullptr; }

Store& store() { return *current; }

} // namespace tc
