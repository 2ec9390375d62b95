// The real save dialog for the PDF file: a save dialog for PDF files that gives the name
// the user typed, with ".pdf" added when it was left off, and nothing when cancelled.

#include "support/testapp.h"
#include "system/qtpdffiledialog.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

class TestPdfFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QString>("typed"); // empty: the user presses Escape
        QTest::addColumn<QString>("chosen");
        QTest::newRow("name without suffix") << "my reading"
                                             << "my reading.pdf";
        QTest::newRow("name with suffix") << "love.pdf"
                                          << "love.pdf";
        QTest::newRow("cancelled") << ""
                                   << "";
    }
    void answers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        QString seenTitle;
        bool seenSave = false;
        QStringList seenFilters;
        // The dialog is modal: answer it from inside its own event loop, as a person would.
        QTimer::singleShot(0, this, [&] {
            QFileDialog *dialog = nullptr;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QLatin1String("PdfFileDialog") && window->isVisible())
                    dialog = qobject_cast<QFileDialog *>(window);
            }
            if (!dialog) {
                // Not the dialog we look for: close whatever is open, so the test fails, not hangs.
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            seenTitle = dialog->windowTitle();
            seenSave = dialog->acceptMode() == QFileDialog::AcceptSave;
            seenFilters = dialog->nameFilters();
            if (typed.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            dialog->setDirectory(folder.path());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->clear();
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QtPdfFileDialog question;
        const QString answer = question.askFileName(nullptr);
        QCOMPARE(seenTitle, QStringLiteral("Save the Reading as PDF"));
        QVERIFY(seenSave);
        QCOMPARE(seenFilters, QStringList{QStringLiteral("PDF files (*.pdf)")});
        QCOMPARE(answer, chosen.isEmpty() ? QString() : folder.filePath(chosen));
    }
};

SKELVANE_TEST_MAIN(TestPdfFileDialog)
#include "tst_pdffiledialog.moc"
