// Lays out now what a change of texts or of visible controls asked to be laid out later, so that
// the repaint that follows paints every window once, in its final places.
#pragma once

namespace torvik {

// Handles the layout requests waiting in the event queue, and the ones handling them posts.
// A layout request posted while the queue is being handled waits for the next round of the event
// loop, which comes after the repaint the change asked for: without this a window whose captions
// or rows changed was painted twice, once before its layouts had settled and once after.
void SettleLayouts();

// Whether SettleLayouts is at work: a widget that draws itself anew at every resize (a plot) may
// then leave the drawing to the repaint that follows, which comes once the layouts have settled.
bool SettlingLayouts();

} // namespace torvik
