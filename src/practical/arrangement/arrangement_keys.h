// The names under which the arrangement keeps its state: the keys of setup.ini 画面情報 and the
// sections and keys of layout.ini. Everything else refers to them by the enums below.
#pragma once

#include <QString>

namespace kd {

enum class ArrangementKey {
    Position,           // 位置
    MondaiState,        // 問題状況
    ShiagariState,      // 仕上り見本状況
    ShiagariPlacement,  // 仕上り見本縦横
    FixedFlg,           // 全体表示フラグ
    PreviewFlg,         // プレビュー表示フラグ
    WindowMode,         // ウィンドウを並べて配置
    MovMainWidth,       // 移動後メイン横幅
    MovMainHeight,      // 移動後メイン縦幅
    MovSubWidth,        // 移動後サブ横幅
    MovSubHeight,       // 移動後サブ縦幅
    PreFormWidth,       // 格納前フォーム横幅
    PreFormHeight,      // 格納前フォーム縦幅
    PreMainWidth,       // 格納前メイン横幅
    PreMainHeight,      // 格納前メイン縦幅
    PreSubWidth,        // 格納前サブ横幅
    PreSubHeight,       // 格納前サブ縦幅
    SepSubLeft,         // 分離時サブ左
    SepSubTop,          // 分離時サブ上
    SepSubWidth,        // 分離時サブ横幅
    SepSubHeight,       // 分離時サブ縦幅
};

// The seven state keys in the order layout.ini lists them.
inline constexpr ArrangementKey kStateKeys[] = {
    ArrangementKey::Position,          ArrangementKey::MondaiState, ArrangementKey::ShiagariState,
    ArrangementKey::ShiagariPlacement, ArrangementKey::FixedFlg,    ArrangementKey::PreviewFlg,
    ArrangementKey::WindowMode,
};

// setup.ini section of every arrangement key.
QString ArrangementSection();
QString ArrangementKeyName(ArrangementKey key);

enum class LayoutKey {
    SelfLeft,
    SelfTop,
    SelfWidth,
    SelfHeight,
    TitleLeft,
    TitleTop,
    TitleWidth,
    TitleHeight,
    MainLeft,
    MainTop,
    MainWidth,
    MainHeight,
    SubLeft,
    SubTop,
    SubWidth,
    SubHeight,
    ZSWidth,
    ZSHeight,
};

// layout.ini: the sizes section, and the section holding copies of the seven state keys under
// their setup.ini names.
QString LayoutSizeSection();
QString LayoutConditionSection();
QString LayoutKeyName(LayoutKey key);

}  // namespace kd
