#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace tc {

class ScrollView;

/// Makes the scroll view on its object follow the finger freely, and settle on a page once it is let go.
class Pager final : public Component {
public:
    explicit Pager(int pages);

    /// With the page that has come into view.
    Event<int> pageChanged;

    int page() const { return page_; }
    /// At once, and without raising `pageChanged`.
    void jumpTo(int page);
    /// Slides on by this many pages, as far as there are any.
    void turn(int pages);

private:
    void update() override;

    /// In pages.
    float position() const;
    int nearestPage(float position) const;

    Ref<ScrollView> view_;
    int lastPage_;
    int page_ = 0;
    int goal_ = 0;
};

} // namespace tc
