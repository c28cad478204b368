// Sends a document's pages to a printer.
#pragma once

class QPrinter;

namespace tarn::report {

class Document;

// The pages in the printer's range and order, reduced where its paper is smaller than the document's.
void Print(const Document& document, QPrinter& printer);

} // namespace tarn::report
