// The sales figures every demo practical part is about: start file, figures and samples agree.
#pragma once

#include <array>

namespace kd {

struct DemoStoreSales {
    const char16_t* Store;
    std::array<int, 3> Months;  // April to June
    int Total;
};

inline constexpr std::array<DemoStoreSales, 4> kDemoSales = {{
    {u"本店", {1250, 1320, 1410}, 3980},
    {u"駅前店", {980, 1040, 1105}, 3125},
    {u"北口店", {760, 815, 790}, 2365},
    {u"南口店", {640, 700, 735}, 2075},
}};

}  // namespace kd
