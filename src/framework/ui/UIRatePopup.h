#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace QMFramework {

/// Asks for one to five stars. A good rating goes on to the store's review, and a poor one offers to report a problem.
class UIRatePopup : public UIPopupWindow {
public:
    static void Describe(Engine::Type<UIRatePopup>& type);

    using UIPopupWindow::Dismiss;
    /// Counts as having asked, which an instant dismissal does not.
    void Dismiss() override;

    /// The star's name is its number.
    void OnStarClicked(Engine::Ref<Engine::Object> star);
    void OnStarChanged(int num) { _selectedStarNum = num; }
    void OnRateClicked();
    void ReportProblem();
    void CloseReview();

private:
    void OnEnable() override { ShowReportPage(false); }
    void OnDisable() override;

    void ShowReportPage(bool shown);
    void SetDialogShown(bool shown);
    Engine::Sequence Review();

    std::vector<Engine::Ref<Engine::Object>> _stars;
    Engine::Ref<Engine::Object> _rateGroup;
    Engine::Ref<Engine::Object> _reportGroup;
    int _selectedStarNum = 0;
    bool _reviewing = false;  ///< The loading overlay is up for the store's review.
};

}  // namespace QMFramework
