// Docking, radio button placement, reachability, access keys, tab order and
// the role buttons: the rules both backends follow, so tests of one speak for
// the other.
#include "platform/ui_layout.h"

#include <algorithm>

#include "ui_backend.h"

namespace platform::ui {
namespace {
// A panel draws a raised edge one pixel wide inside its area.
int EdgeOf(const Control& c) {
    return c.GetKind() == Kind::Panel ? 1 : 0;
}

// Low wins over high, so a window larger than the area keeps its corner inside.
int Clamp(int value, int low, int high) {
    // When high is below low (a window wider than the area) low wins: the clamp yields the area's
    // left or top edge.
    return std::max(low, std::min(value, high));
}
}  // namespace

void Layout(Control& parent, int clientWidth, int clientHeight) {
    const int edge = EdgeOf(parent);
    // Docked children sit inside the edge: a 100-pixel-wide panel gives them 98 pixels from x = 1.
    int top = edge;
    int bottom = clientHeight - edge;
    const int width = clientWidth - 2 * edge;
    for (Control* c : parent.Children()) {
        // Top children stack downward in creation order, each keeping its own height.
        if (c->align == Align::Top) {
            Backend::SetPlaced(*c, {edge, top, width, c->bounds.height});
            top += c->bounds.height;
        }
    }
    for (Control* c : parent.Children()) {
        // Bottom children stack upward, so the first one created sits lowest.
        if (c->align == Align::Bottom) {
            bottom -= c->bounds.height;
            Backend::SetPlaced(*c, {edge, bottom, width, c->bounds.height});
        }
    }
    for (Control* c : parent.Children()) {
        if (c->align == Align::Client) {
            // The Client child takes what is left: in 200 pixels with a 30-pixel Top child and a
            // 20-pixel Bottom child it gets y = 30 and height 150; an overfull area gives height
            // 0.
            Backend::SetPlaced(*c, {edge, top, width, std::max(0, bottom - top)});
        } else if (c->align == Align::None) {
            Backend::SetPlaced(*c, c->bounds);
        }
        // Every child, docked or not, lays out its own children inside the size it was just given.
        Layout(*c, c->Placed().width, c->Placed().height);
    }
}

Bounds RadioItemBounds(const Bounds& group, int count, int index, int textHeight) {
    if (count <= 0) return {};
    // The caption line plus 5 pixels of frame are taken out; for a 100-pixel group, 13-pixel text
    // and four items, free is 82, each item 20 high, and the 2 spare pixels split so the first
    // item starts 15 pixels down.
    const int free = group.height - textHeight - 5;
    const int height = free / count;
    const int topMargin = textHeight + 1 + (free % count) / 2;
    return {group.left + 8, group.top + topMargin + index * height, group.width - 10, height};
}

Bounds KeepInside(const Bounds& window, const Bounds& workArea) {
    Bounds b = window;
    // With a 1024-pixel area at 0, a 200-pixel window at x = 900 moves to 824; a 1100-pixel window
    // gets high -76 and is put at 0.
    b.left = Clamp(b.left, workArea.left, workArea.left + workArea.width - b.width);
    b.top = Clamp(b.top, workArea.top, workArea.top + workArea.height - b.height);
    return b;
}

Bounds PlaceToStore(WindowShow show, const Bounds& shown, const Bounds& normal) {
    return show == WindowShow::Normal ? shown : normal;
}

char16_t AccessKey(std::u16string_view caption) {
    // Stops one short of the end, so a lone trailing "&" marks nothing.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        const char16_t next = caption[i + 1];
        if (next == u'&') {
            // Skips the second ampersand, so "&&Save &as" gives 'A'.
            ++i;
            continue;
        }
        // Only ASCII letters are upper-cased; any other character is returned as it stands.
        return next >= u'a' && next <= u'z' ? static_cast<char16_t>(next - u'a' + u'A') : next;
    }
    return 0;
}

std::vector<Control*> TabSequence(Control& root) {
    std::vector<Control*> out;
    for (Control* c : root.Children()) {
        // A control comes before its own descendants, and the children of a container that is not
        // itself a stop are still visited.
        if (c->TabStop()) out.push_back(c);
        const auto inner = TabSequence(*c);
        out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

Button* RoleButton(Control& root, bool Button::*role) {
    // Searching the tab sequence means disabled buttons can never be picked.
    for (Control* c : TabSequence(root)) {
        auto* b = c->GetKind() == Kind::Button ? static_cast<Button*>(c) : nullptr;
        if (b != nullptr && b->*role) return b;
    }
    return nullptr;
}

Button* EnterButton(Form& form, Control* focused) {
    // A focused button wins even when it is not the default.
    if (focused != nullptr && focused->GetKind() == Kind::Button)
        return static_cast<Button*>(focused);
    if (focused != nullptr && focused->GetKind() == Kind::Edit) {
        // An edit without its own Enter button falls through to the form's default button.
        if (Button* own = static_cast<Edit*>(focused)->enterButton) return own;
    }
    return RoleButton(form, &Button::isDefault);
}

}  // namespace platform::ui
