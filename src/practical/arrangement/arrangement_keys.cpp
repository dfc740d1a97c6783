#include "practical/arrangement/arrangement_keys.h"

namespace kd {
using namespace Qt::StringLiterals;

QString ArrangementSection() {
    return u"画面情報"_s;
}

QString ArrangementKeyName(ArrangementKey key) {
    switch (key) {
        case ArrangementKey::Position:
            return u"位置"_s;
        case ArrangementKey::MondaiState:
            return u"問題状況"_s;
        case ArrangementKey::ShiagariState:
            return u"仕上り見本状況"_s;
        case ArrangementKey::ShiagariPlacement:
            return u"仕上り見本縦横"_s;
        case ArrangementKey::FixedFlg:
            return u"全体表示フラグ"_s;
        case ArrangementKey::PreviewFlg:
            return u"プレビュー表示フラグ"_s;
        case ArrangementKey::WindowMode:
            return u"ウィンドウを並べて配置"_s;
        case ArrangementKey::MovMainWidth:
            return u"移動後メイン横幅"_s;
        case ArrangementKey::MovMainHeight:
            return u"移動後メイン縦幅"_s;
        case ArrangementKey::MovSubWidth:
            return u"移動後サブ横幅"_s;
        case ArrangementKey::MovSubHeight:
            return u"移動後サブ縦幅"_s;
        case ArrangementKey::PreFormWidth:
            return u"格納前フォーム横幅"_s;
        case ArrangementKey::PreFormHeight:
            return u"格納前フォーム縦幅"_s;
        case ArrangementKey::PreMainWidth:
            return u"格納前メイン横幅"_s;
        case ArrangementKey::PreMainHeight:
            return u"格納前メイン縦幅"_s;
        case ArrangementKey::PreSubWidth:
            return u"格納前サブ横幅"_s;
        case ArrangementKey::PreSubHeight:
            return u"格納前サブ縦幅"_s;
        case ArrangementKey::SepSubLeft:
            return u"分離時サブ左"_s;
        case ArrangementKey::SepSubTop:
            return u"分離時サブ上"_s;
        case ArrangementKey::SepSubWidth:
            return u"分離時サブ横幅"_s;
        case ArrangementKey::SepSubHeight:
            return u"分離時サブ縦幅"_s;
    }
    return {};
}

QString LayoutSizeSection() {
    return u"サイズ"_s;
}

QString LayoutConditionSection() {
    return u"条件"_s;
}

QString LayoutKeyName(LayoutKey key) {
    switch (key) {
        case LayoutKey::SelfLeft:
            return u"SelfLeft"_s;
        case LayoutKey::SelfTop:
            return u"SelfTop"_s;
        case LayoutKey::SelfWidth:
            return u"SelfWidth"_s;
        case LayoutKey::SelfHeight:
            return u"SelfHeight"_s;
        case LayoutKey::TitleLeft:
            return u"TitleLeft"_s;
        case LayoutKey::TitleTop:
            return u"TitleTop"_s;
        case LayoutKey::TitleWidth:
            return u"TitleWidth"_s;
        case LayoutKey::TitleHeight:
            return u"TitleHeight"_s;
        case LayoutKey::MainLeft:
            return u"MainLeft"_s;
        case LayoutKey::MainTop:
            return u"MainTop"_s;
        case LayoutKey::MainWidth:
            return u"MainWidth"_s;
        case LayoutKey::MainHeight:
            return u"MainHeight"_s;
        case LayoutKey::SubLeft:
            return u"SubLeft"_s;
        case LayoutKey::SubTop:
            return u"SubTop"_s;
        case LayoutKey::SubWidth:
            return u"SubWidth"_s;
        case LayoutKey::SubHeight:
            return u"SubHeight"_s;
        case LayoutKey::ZSWidth:
            return u"ZSWidth"_s;
        case LayoutKey::ZSHeight:
            return u"ZSHeight"_s;
    }
    return {};
}

}  // namespace kd
