// The arrangement state of a part as stored: setup.ini 画面情報, read and written anew at every
// call, and the saved layout in layout.ini.
#pragma once

#include "practical/arrangement/arrangement_state.h"
#include "practical/arrangement/layout_file.h"

#include <QString>

#include <vector>

namespace kd {

QString ReadArrangementText(const QString& buKbn, ArrangementKey key);
ArrangementState ReadArrangementState(const QString& buKbn);
StoredSizes ReadStoredSizes(const QString& buKbn);
// Each write in its order, silently: a failed write is dropped.
void WriteArrangementKeys(const QString& buKbn, const std::vector<KeyWrite>& writes);

// layout.ini: the entries in their order, the sizes and the state copies.
void WriteLayoutFile(const QString& buKbn, const std::vector<LayoutEntry>& entries);
LayoutFileSizes ReadLayoutFileSizes(const QString& buKbn);
ArrangementState ReadLayoutConditions(const QString& buKbn);

}  // namespace kd
