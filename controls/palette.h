#pragma once

// The program's colours, each named once. The windows are set in a small palette of
// plain colours; a control's table row names its colours from here.

#include <QColor>

class QWidget;

namespace Palette {
inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor Green(0, 128, 0);        // the bands, the title line's ground
inline const QColor BrightGreen(0, 192, 0);  // About's name lettering
inline const QColor Maroon(128, 0, 0);       // the casting mat, Help's red texts
inline const QColor Olive(128, 128, 0);      // the mat's borders
inline const QColor DarkYellow(192, 192, 0); // the message line
inline const QColor Yellow(255, 255, 0);     // the splash's version
inline const QColor Silver(192, 192, 192);   // light grey: captions, About's ruling
inline const QColor Grey(128, 128, 128);     // mid grey: frames, rulings, copyright lines
inline const QColor Charcoal(64, 64, 64);    // dark grey: the chart's note, typed subjects
inline const QColor PaleGrey(224, 224, 224); // the blackboard's chalk, the subject box
inline const QColor Paper(255, 255, 224);    // the chart's and the Runes page's ground
inline const QColor Purple(64, 0, 64);       // the Runes page's heading
inline const QColor Navy(0, 0, 64);          // Help's welcome text
inline const QColor LinkBlue(0, 0, 192);     // About's link line
inline const QColor Red(255, 0, 0);          // Help's pointer lines
inline const QColor DarkRed(192, 0, 0);      // Help's darker pointer lines
} // namespace Palette

// Fills a window's or a panel's ground with one of the colours above: the ground behind
// its controls, painted before them.
void fillGround(QWidget *widget, const QColor &colour);
