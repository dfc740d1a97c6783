// Section and key names of setup.ini that the figure and finished-sample viewer reads and writes.
#pragma once

#include <QString>

namespace kd::viewer_keys {

// 基本情報: the names the exam package gives the viewer.
inline const QString kBasicInfo = QStringLiteral("基本情報");
inline const QString kCaption = QStringLiteral("見本ボタン名");
inline const QString kFigureName = QStringLiteral("図名称");
inline const QString kFigureLabel = QStringLiteral("図項目名称");
inline const QString kSampleName = QStringLiteral("見本名称");
inline const QString kSampleLabel = QStringLiteral("見本項目名称");

// One key per figure, in the order of the figures; each value names a file of html/z.
inline const QString kFigureFiles = QStringLiteral("図ファイル名称");

// The state both copies of the viewer share.
inline const QString kViewerState = QStringLiteral("図・仕上り見本");
inline const QString kShownKind = QStringLiteral("図・仕上り名称");
inline const QString kShownNumber = QStringLiteral("表示番号");
inline const QString kFitMode = QStringLiteral("表示方法");
inline const QString kZoom = QStringLiteral("倍率");

// The arrangement keys the separate window reads and its dock button writes.
inline const QString kArrangement = QStringLiteral("画面情報");
inline const QString kDockPosition = QStringLiteral("位置");
inline const QString kSamplePane = QStringLiteral("仕上り見本状況");
inline const QString kSamplePlacement = QStringLiteral("仕上り見本縦横");
inline const QString kMainWidthAfterMove = QStringLiteral("移動後メイン横幅");
inline const QString kMainHeightAfterMove = QStringLiteral("移動後メイン縦幅");

}  // namespace kd::viewer_keys
