// The base of the impedance window's plots: every change asks for one replot, drawn when the
// events already queued have been handled, and skipped when something else drew the plot in the
// meantime. QCustomPlot's own queued replot runs even then; and a plot that is shown for the
// first time or moved by its window's layout (a language switch widens the captions beside it)
// is drawn again by its resize, so each of those drew the plot twice, the dearest step of the
// window's paint.
//
// The plots take their background, axes, grid and words from the desktop's palette and follow it
// when it changes; on paper and in a PDF they are black on white.
#pragma once

#include "dialogs/FileSaving.h"

#include <QStringList>

#include <qcustomplot.h>

namespace torvik {

class CoalescedPlot : public QCustomPlot {
    Q_OBJECT

public:
    explicit CoalescedPlot(QWidget* parent = nullptr);

    // The plot as a vector PDF of its size on the screen (a point a pixel), written whole or not
    // at all: QCustomPlot's own savePdf writes the file itself and reports no failure. The lines
    // stand above the plot, in the plot's font, wrapped to its width.
    WriteOutcome writePdf(const QString& path, const QString& creator, const QString& title,
                          const QStringList& lines = {});

protected:
    // Instead of replot(rpQueuedReplot).
    void requestReplot();
    // A layer of its own (lmBuffered) drawn again alone, its neighbours' pictures kept; the whole
    // plot where those pictures are not up to date or a replot is asked for already.
    void replotLayer(QCPLayer* layer);
    // The plot's colours from a palette: the desktop's on the screen, paper's for a PDF. A plot
    // whose curves follow the palette as well adds those; call it at the end of the constructor.
    virtual void applyColours(const QPalette& palette);
    // A new palette (the desktop turned dark, say) redraws the plot in its colours.
    void changeEvent(QEvent* event) override;
    // QCustomPlot draws the plot at once at every resize. While the layouts settle (a language
    // switch laying out a window again resizes its plots several times before it is painted) the
    // plot takes its new size and asks for one replot, drawn before the repaint.
    void resizeEvent(QResizeEvent* event) override;

private:
    bool replotPending_ = false;
};

} // namespace torvik
