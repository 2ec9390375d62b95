#pragma once

#include <QCursor>

// The pointer over the bare casting mat: a small square within a square.
QCursor iconPointer();
