// What the separate figure and finished-sample window asks of the practical test window that owns
// it.
#pragma once

namespace kd {

class SampleWindowOwner {
public:
    // Arranges the windows anew from the arrangement state the separate window has just written
    // (it hides that window and shows the embedded viewer again); SizeReadFlg false takes the
    // sizes from setup.ini rather than from the layout file.
    virtual void SetScreenAlignStart(bool SizeReadFlg) = 0;

protected:
    ~SampleWindowOwner() = default;
};

}  // namespace kd
