#include "practical/viewer/viewer_settings.h"

#include "clock/exam_time_settings.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "practical/viewer/viewer_keys.h"

#include <QDirIterator>

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

QString Basic(const QString& buKbn, const QString& key) {
    return ReadIniString(PartSetupIniPath(buKbn), viewer_keys::kBasicInfo, key);
}

QString State(const QString& buKbn, const QString& key) {
    return ReadIniString(PartSetupIniPath(buKbn), viewer_keys::kViewerState, key);
}

void WriteState(const QString& buKbn, const QString& key, const QString& value) {
    WriteIniString(PartSetupIniPath(buKbn), viewer_keys::kViewerState, key, false, value);
}

void WriteArrangement(const QString& buKbn, const QString& key, const QString& value) {
    WriteIniString(PartSetupIniPath(buKbn), viewer_keys::kArrangement, key, false, value);
}

QString PictureFolder(const QString& buKbn, const QString& kindFolder) {
    return u"system/"_s + buKbn + u"/html/"_s + kindFolder + u'/';
}

QStringList FigureFileNames(const QString& buKbn) {
    QStringList keys;
    ReadIniSection(PartSetupIniPath(buKbn), viewer_keys::kFigureFiles, keys);
    QStringList names;
    for (const QString& key : keys)
        names.append(ReadIniString(PartSetupIniPath(buKbn), viewer_keys::kFigureFiles, key));
    return names;
}

// The exam packages are made where a folder lists its entries by their upper-cased names; the
// sample numbers follow that order here too, whatever order this file system keeps.
QStringList SampleFileNames(const QString& folder) {
    QStringList names;
    QDirIterator entries(ProgramPath(folder),
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        names.append(entries.fileName());
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    return names;
}

}  // namespace

ViewerNames ReadViewerNames(const QString& buKbn) {
    ViewerNames names;
    names.Caption = Basic(buKbn, viewer_keys::kCaption);
    names.FigureName = Basic(buKbn, viewer_keys::kFigureName);
    names.FigureLabel = Basic(buKbn, viewer_keys::kFigureLabel);
    names.SampleName = Basic(buKbn, viewer_keys::kSampleName);
    names.SampleLabel = Basic(buKbn, viewer_keys::kSampleLabel);
    return names;
}

PictureList ReadPictureList(const QString& buKbn, const QString& kind, const ViewerNames& names) {
    PictureList list;
    if (kind == names.FigureName) {
        list.Folder = PictureFolder(buKbn, u"z"_s);
        list.FileNames = FigureFileNames(buKbn);
        list.Labels = NumberLabels(names.FigureLabel, names.FigureName, list.FileNames.size());
    } else {
        list.Folder = PictureFolder(buKbn, u"s"_s);
        list.FileNames = SampleFileNames(list.Folder);
        list.Labels = NumberLabels(names.SampleLabel, names.SampleName, list.FileNames.size());
    }
    return list;
}

QString ReadShownKind(const QString& buKbn) {
    return State(buKbn, viewer_keys::kShownKind);
}

void WriteShownKind(const QString& buKbn, const QString& kind) {
    WriteState(buKbn, viewer_keys::kShownKind, kind);
}

int ReadShownNumber(const QString& buKbn) {
    return ShownNumberOf(State(buKbn, viewer_keys::kShownNumber));
}

void WriteShownNumber(const QString& buKbn, int number) {
    WriteState(buKbn, viewer_keys::kShownNumber, QString::number(number));
}

FitMode ReadFitMode(const QString& buKbn) {
    return FitModeOf(State(buKbn, viewer_keys::kFitMode));
}

void WriteFitMode(const QString& buKbn, FitMode mode) {
    WriteState(buKbn, viewer_keys::kFitMode, FitModeText(mode));
}

int ReadZoom(const QString& buKbn) {
    return ZoomOf(State(buKbn, viewer_keys::kZoom));
}

void WriteZoom(const QString& buKbn, int percent) {
    WriteState(buKbn, viewer_keys::kZoom, QString::number(percent));
}

QString ReadDockPosition(const QString& buKbn) {
    return ReadIniString(PartSetupIniPath(buKbn), viewer_keys::kArrangement,
                         viewer_keys::kDockPosition);
}

QString ReadSamplePlacement(const QString& buKbn) {
    return ReadIniString(PartSetupIniPath(buKbn), viewer_keys::kArrangement,
                         viewer_keys::kSamplePlacement);
}

void WriteSampleDocked(const QString& buKbn, QSize ownerSize) {
    WriteArrangement(buKbn, viewer_keys::kSamplePlacement, u"0"_s);
    WriteArrangement(buKbn, viewer_keys::kSamplePane, u"1"_s);
    WriteArrangement(buKbn, viewer_keys::kMainWidthAfterMove, QString::number(ownerSize.width()));
    WriteArrangement(buKbn, viewer_keys::kMainHeightAfterMove, QString::number(ownerSize.height()));
}

}  // namespace kd
