// The main window's stage events, which the pages call instead of changing the stage themselves.
#pragma once

namespace kd {

class StageActions {
public:
    virtual ~StageActions() = default;
    virtual void NextBtnClick() = 0;
    virtual void BackBtnClick() = 0;
    virtual void StartBtnClick() = 0;
};

}  // namespace kd
