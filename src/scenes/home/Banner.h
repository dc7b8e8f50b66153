#pragma once

namespace tc {

class Object;

/// Lifts the object by the banner's height while one shows.
Object& makeRoomForBanner(Object& object);
/// Raises the bottom edge of a rectangle whose pivot is its centre instead.
Object& shrinkForBanner(Object& object);

} // namespace tc
