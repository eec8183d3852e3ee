// A grid layout that remembers its height for the last few widths it was asked about. A page
// stack asks each of its pages for its height at every width its window tries while laying out,
// two or three widths in turn, and QGridLayout keeps the answer for one width only: after a
// language switch every catalog page measured its wrapped texts again at each question, a
// quarter of the switch. What is remembered is forgotten whenever the grid is invalidated (a
// control's size hint changed, a control came or went), as QGridLayout's own answer is.
#pragma once

#include <QGridLayout>

#include <array>
#include <cstddef>

namespace torvik {

class RememberingGrid : public QGridLayout {
public:
    using QGridLayout::QGridLayout;

    int heightForWidth(int width) const override;
    void invalidate() override;

private:
    struct Known {
        int width = -1;
        int height = -1;
    };
    mutable std::array<Known, 4> known_{};
    mutable std::size_t next_ = 0;
};

} // namespace torvik
