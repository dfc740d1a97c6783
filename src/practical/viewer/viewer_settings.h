// What the viewer reads from the part's exam content and the state both copies keep in its
// setup.ini; every call reads or writes the file anew.
#pragma once

#include "practical/viewer/viewer_rules.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace kd {

// The names the exam package gives the viewer (setup.ini 基本情報).
struct ViewerNames {
    QString Caption;      // 見本ボタン名
    QString FigureName;   // 図名称
    QString FigureLabel;  // 図項目名称
    QString SampleName;   // 見本名称
    QString SampleLabel;  // 見本項目名称
};
ViewerNames ReadViewerNames(const QString& buKbn);

// The pictures of one kind: their file names in number order and the folder that holds them.
struct PictureList {
    QStringList FileNames;
    QStringList Labels;
    QString Folder;  // relative to the program folder, ending in '/'
};
// The selected kind is the figure kind exactly when it equals the figure name: the values of
// 図ファイル名称 in key order; otherwise the finished samples, every entry of html/s that is not a
// folder (hidden and empty files too), in name order without regard to letter case, as the exam
// PCs' file system lists them.
PictureList ReadPictureList(const QString& buKbn, const QString& kind, const ViewerNames& names);

// 図・仕上り見本: written silently, a failed write is dropped.
QString ReadShownKind(const QString& buKbn);
void WriteShownKind(const QString& buKbn, const QString& kind);
int ReadShownNumber(const QString& buKbn);
void WriteShownNumber(const QString& buKbn, int number);
FitMode ReadFitMode(const QString& buKbn);
void WriteFitMode(const QString& buKbn, FitMode mode);
int ReadZoom(const QString& buKbn);
void WriteZoom(const QString& buKbn, int percent);

// 画面情報/位置 and 仕上り見本縦横, which place the separate window.
QString ReadDockPosition(const QString& buKbn);
QString ReadSamplePlacement(const QString& buKbn);
// The dock button's arrangement: the sample docked and open, and the owner's size to return to.
void WriteSampleDocked(const QString& buKbn, QSize ownerSize);

}  // namespace kd
