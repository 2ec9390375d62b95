#pragma once

#include <array>

// The places of the 24 stones on the Futhark chart, in chart order (row by row, left
// to right, as chartEntries() lists the letters). The chart window lays a hot spot
// over each; the chart painter lays each stone under its hot spot, so the two always
// agree. Places are the hot spots' left and top edges in twips within the window.
//
// The hot spots' numbers do not follow the chart order: 1 to 20 run from the fifth
// stone of the first row onwards, and the second to fourth stones of the first row
// carry 21 to 23.
struct ChartSpot
{
    int index; // the hot spot's number, Image2(index)
    int left;
    int top;
};

constexpr int ChartSpotWidth = 465;
constexpr int ChartSpotHeight = 705;

// The chart picture lies 30 twips (2 pixels) up and left of the window's corner; it is
// 365 x 242 pixels.
constexpr int ChartPictureLeft = -30;
constexpr int ChartPictureTop = -30;
constexpr int ChartPictureWidth = 5475;
constexpr int ChartPictureHeight = 3630;

constexpr std::array<ChartSpot, 24> chartSpots{{
    {0, 180, 180},    {21, 660, 120},   {22, 1200, 120},  {23, 1710, 150},  {1, 2235, 120},
    {2, 2805, 120},   {3, 3315, 135},   {4, 3885, 165},   {5, 150, 930},    {6, 660, 960},
    {7, 1215, 945},   {8, 1725, 915},   {9, 2220, 900},   {10, 2790, 930},  {11, 3345, 960},
    {12, 3870, 930},  {13, 120, 1740},  {14, 690, 1695},  {15, 1245, 1710}, {16, 1740, 1695},
    {17, 2250, 1695}, {18, 2820, 1710}, {19, 3375, 1710}, {20, 3885, 1680},
}};
