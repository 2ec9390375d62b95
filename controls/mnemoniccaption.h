#pragma once

#include "controls/caption.h"

// A caption whose ampersands work as in a button's caption: "C&LEAR" shows CLEAR
// with the L underlined. A plain label shows them as they are unless it has a buddy
// to take its access key, and these texts are only to be read.
class MnemonicCaption : public Caption
{
    Q_OBJECT
public:
    using Caption::Caption;

protected:
    void paintEvent(QPaintEvent *event) override;
};
