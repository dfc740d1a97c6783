/*
 * Builds the viewer's names, picture lists and stored state from a part's setup.ini and picture
 * folders, and writes the state back. No value is held between calls: the part code leads to the
 * ini path, and the small helpers fix which section a key belongs to. Stored text becomes numbers
 * and modes through the parsing functions of the viewer rules. ReadPictureList needs the names
 * from ReadViewerNames, because they decide between the figures and the samples and supply the
 * label patterns.
 */
#include "practical/viewer/viewer_settings.h"

#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/program_folder.h"

#include <QDirIterator>

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

QString Basic(const QString& buKbn, QStringView key) {
    return ReadIniString(SetupIniPath(buKbn), kBasicInfoSection, key);
}

QString State(const QString& buKbn, QStringView key) {
    return ReadIniString(SetupIniPath(buKbn), kViewerSection, key);
}

void WriteState(const QString& buKbn, QStringView key, const QString& value) {
    WriteIniString(SetupIniPath(buKbn), kViewerSection, key, false, value);
}

void WriteArrangement(const QString& buKbn, QStringView key, const QString& value) {
    WriteIniString(SetupIniPath(buKbn), kScreenInfoSection, key, false, value);
}

// The closing slash lets a file name be appended directly: "z" gives the part's path of "html/z/".
QString PictureFolder(const QString& buKbn, const QString& kindFolder) {
    return PartPath(buKbn, u"html/"_s + kindFolder + u'/');
}

// A figure's number is the position of its key in the section, not anything written in the key. An
// entry with an empty value stays in the list, so the figures after it keep their numbers.
QStringList FigureFileNames(const QString& buKbn) {
    QStringList keys;
    ReadIniSection(SetupIniPath(buKbn), kFigureFilesSection, keys);
    QStringList names;
    for (const QString& key : keys)
        names.append(ReadIniString(SetupIniPath(buKbn), kFigureFilesSection, key));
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
    // Comparison is by character code after upper-casing, not by numeric value: "10.png" comes
    // before "2.png", and "ab.png" before "a_b.png" because "B" is below "_". Names that differ
    // only in case keep the order in which the folder returned them.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    return names;
}

}  // namespace

ViewerNames ReadViewerNames(const QString& buKbn) {
    ViewerNames names;
    names.Caption = Basic(buKbn, kSampleButtonNameKey);
    names.FigureName = Basic(buKbn, kFigureNamesKey);
    names.FigureLabel = Basic(buKbn, kFigureItemNamesKey);
    names.SampleName = Basic(buKbn, kSampleNamesKey);
    names.SampleLabel = Basic(buKbn, kSampleItemNamesKey);
    return names;
}

PictureList ReadPictureList(const QString& buKbn, const QString& kind, const ViewerNames& names) {
    PictureList list;
    // An empty kind also selects the figures when the figure name is empty, since the two are then
    // equal.
    if (kind == names.FigureName) {
        list.Folder = PictureFolder(buKbn, u"z"_s);
        list.FileNames = FigureFileNames(buKbn);
        // The label count comes from the file list, so the names must be read first; label and
        // file name then share an index.
        list.Labels = NumberLabels(names.FigureLabel, names.FigureName, list.FileNames.size());
    } else {
        list.Folder = PictureFolder(buKbn, u"s"_s);
        // The scan uses the folder set just above, so these two steps cannot be swapped.
        list.FileNames = SampleFileNames(list.Folder);
        list.Labels = NumberLabels(names.SampleLabel, names.SampleName, list.FileNames.size());
    }
    return list;
}

QString ReadShownKind(const QString& buKbn) {
    return State(buKbn, kViewerKindKey);
}

void WriteShownKind(const QString& buKbn, const QString& kind) {
    WriteState(buKbn, kViewerKindKey, kind);
}

// The number is not checked against the picture list here, so it can lie past the end when fewer
// pictures exist than before; RestoredNumberIndex settles that.
int ReadShownNumber(const QString& buKbn) {
    return ShownNumberOf(State(buKbn, kViewerIndexKey));
}

void WriteShownNumber(const QString& buKbn, int number) {
    WriteState(buKbn, kViewerIndexKey, QString::number(number));
}

FitMode ReadFitMode(const QString& buKbn) {
    return FitModeOf(State(buKbn, kViewerFitKey));
}

void WriteFitMode(const QString& buKbn, FitMode mode) {
    WriteState(buKbn, kViewerFitKey, FitModeText(mode));
}

int ReadZoom(const QString& buKbn) {
    return ZoomOf(State(buKbn, kViewerZoomKey));
}

void WriteZoom(const QString& buKbn, int percent) {
    WriteState(buKbn, kViewerZoomKey, QString::number(percent));
}

QString ReadDockPosition(const QString& buKbn) {
    return ReadIniString(SetupIniPath(buKbn), kScreenInfoSection, kDockPositionKey);
}

QString ReadSamplePlacement(const QString& buKbn) {
    return ReadIniString(SetupIniPath(buKbn), kScreenInfoSection, kSamplePlacementKey);
}

// These values go to the screen section, apart from the viewer's own state. An owner of 1024 by
// 768 is stored as "1024" and "768".
void WriteSampleDocked(const QString& buKbn, QSize ownerSize) {
    WriteArrangement(buKbn, kSamplePlacementKey, u"0"_s);
    WriteArrangement(buKbn, kSamplePaneStateKey, u"1"_s);
    WriteArrangement(buKbn, kMovedMainWidthKey, QString::number(ownerSize.width()));
    WriteArrangement(buKbn, kMovedMainHeightKey, QString::number(ownerSize.height()));
}

}  // namespace kd
