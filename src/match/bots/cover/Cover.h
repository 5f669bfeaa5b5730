#pragma once

#include "match/bots/brain/CustomAIBehaviour.h"

namespace Ostrel {

struct CoverData;

/// Fights from cover: runs to it, hides, rises to fire, and moves on after a while or when flanked. When no cover is to
/// be found it charges, and goes on looking.
class Cover : public CustomAIBehaviour {
public:
    static void Describe(Engine::Type<Cover>& type);

    void AICycle() override;
    void OnEndBehaviour() override { LeaveCover(); }

private:
    void OnFrame() override;

    void HoldCover();
    void SeekCover();
    void SetCover(const CoverData& cover);
    void NoCoverFindDest();
    Engine::Sequence SetTimeToLeaveCover(float seconds);
    bool IsSafe() const;
    void LeaveCover();

    float _maxTimeTilNoCoverCharge = 3;  ///< Seconds.
    float _timeTilNoCoverCharge = 0;
};

}  // namespace Ostrel
