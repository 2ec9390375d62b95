/*
 * Counts each request and returns the preset answer at once, without opening a dialog.
 */
#include "support/recordingpdffiledialog.h"

QString RecordingPdfFileDialog::askFileName(QWidget *)
{
    ++asked;
    return answer;
}
