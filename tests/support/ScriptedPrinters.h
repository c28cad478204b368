// One printer that is a PDF file, with scripted dialogs. These are the printers in use while they live.
#pragma once

#include "platform/report/Printers.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>

#include <gmock/gmock.h>

#include <functional>

namespace tarn {

class ScriptedPrinters : public Printers {
public:
    ScriptedPrinters() { SetPrinters(this); }
    ~ScriptedPrinters() override { SetPrinters(nullptr); }
    Q_DISABLE_COPY_MOVE(ScriptedPrinters)

    int Count() override { return count; }
    bool AskForSetup(QPrinter& printer, QWidget*) override { return answer(printer); }
    bool AskToPrint(QPrinter& printer, int, QWidget*) override { return answer(printer); }

    std::unique_ptr<QPrinter> OpenDefault() override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFileName(file);
        printer->setPageSize(paper);
        return printer;
    }

    // The text of each page printed last, with one blank between words and no empty lines. Removes the file.
    QStringList TakePages() const
    {
        if (!QFile::exists(file))
            return {};
        QProcess reader;
        reader.start("pdftotext", {"-layout", file, "-"});
        EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << "pdftotext failed";
        QFile::remove(file);

        QStringList pages =
            QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        for (QString& page : pages) {
            QStringList lines;
            for (const QString& line : page.split(u'\n', Qt::SkipEmptyParts))
                lines << line.simplified();
            page = lines.join(u'\n');
        }
        return pages;
    }

    int count = 1;
    QString file = QDir::current().filePath("printed.pdf");
    QPageSize paper{QPageSize::Letter};
    // What the user does in either dialog; false is Cancel.
    std::function<bool(QPrinter&)> answer = [](QPrinter&) { return true; };
};

// For the pages above: EXPECT_THAT(page, Shows("Total $12.00")).
MATCHER_P(Shows, text, "")
{
    return arg.contains(text);
}

} // namespace tarn
