#pragma once

namespace Engine {

/// A key or button as two observers see it: frame code and fixed-step code. Each works through its changes one per
/// tick, so neither misses a press or sees it twice, however short it was and however the two rates fall.
class Switch {
public:
    void Set(bool held);
    /// What was last set, which the observers may not have seen yet.
    bool IsSet() const { return _held; }

    void NextFrame();
    void NextFixedStep() { _fixedStep.Advance(); }

    bool IsHeld() const { return Observer().held; }
    bool WasPressed() const { return Observer().changed && Observer().held; }
    bool WasReleased() const { return Observer().changed && !Observer().held; }

private:
    struct View {
        bool held = false;
        bool changed = false;
        int backlog = 0;  ///< Changes still to be seen.

        void Note();
        void Advance();
    };

    const View& Observer() const;

    bool _held = false;
    View _frame, _fixedStep;
};

}  // namespace Engine
