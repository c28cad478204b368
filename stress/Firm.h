// The files that the trials start from, and what is asked of a file afterwards.
#pragma once

#include <QString>

namespace tarn {

constexpr int kEmployees = 8;
constexpr int kClients = 200;

// Its times run back from the end of November 2026. The name is in every task, so two firms' tasks clash.
void CreateFirm(const QString& path, const QString& name, int times);
// A firm with many invoices, of the earliest version from which one upgrade leads all the way.
void CreateOldFirm(const QString& path);

// Opens the file as the program would after a crash, and throws unless its pages and relations are in order.
void RequireSound(const QString& path);
// A digest of the structure, every row and the AutoNumber counters, read without our database layer.
QByteArray Fingerprint(const QString& path);

} // namespace tarn
