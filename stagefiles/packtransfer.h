// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stage packs to and from the two stage files: what the editor's pack dialog and the command line share.

#include "stagefiles/stagepack.h"

#include <QList>
#include <QString>

namespace stagetext {

struct PackExport {
    QByteArray text;     // the pack; empty when refused
    QList<int> stages;   // the stages it holds
    QStringList leftOut; // in Japanese, one line for each stored stage that would not read back, naming it
    QString why;         // in Japanese; empty when done
    bool ok() const { return why.isEmpty(); }
};

// The stages first..last that the files hold (slots never saved are left out). A stored stage that would
// not read back (a damaged file, a stage broken by hand) is left out and named in leftOut, the others
// exported; refused when no stage is left to export.
PackExport exportPack(const QString& mapPath, const QString& rosterPath, int first, int last,
                      const PackHeader& header);
// The chosen stages, in the order given; a slot that holds none is left out.
PackExport exportPack(const QString& mapPath, const QString& rosterPath, const QList<int>& stages,
                      const PackHeader& header);
// The slots first..last that hold a stage.
QList<int> heldSlots(const QString& mapPath, int first, int last);

// What stops a pack from going into the files: a main stage among its slots. Empty when it may go in.
QList<Fault> importFaults(const StagePack& pack);
// The pack's slots that already hold a stage.
QList<int> occupiedSlots(const QString& mapPath, const StagePack& pack);
// Writes every stage of the pack into its slot, as one change (see stagefiles::saveStages).
bool importPack(const QString& mapPath, const QString& rosterPath, const StagePack& pack, QString* why = nullptr);

// "26, 27, 30" for a message.
QString slotList(const QList<int>& numbers);

} // namespace stagetext
