// The card that the loading screen shows before an offline match: the stadium, its city and the date.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Image;
class Text;

class LoadingScreenStadiumInfo final : public Component {
public:
    /// Holds the other three, and is hidden until there is a match to announce.
    Ref<Object> card;
    Ref<Image> imagenEstadio;
    Ref<Text> campo;
    Ref<Text> fecha;

    /// Shows the venue and date that are set on `GameManager`.
    void PonerDatos() const;
};

} // namespace tc
