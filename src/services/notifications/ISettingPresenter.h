#pragma once

/// Takes the player to the system's notification settings.
class ISettingPresenter {
public:
    virtual ~ISettingPresenter() = default;

    virtual void Present() = 0;
    virtual bool HasRejectedNotifications() const = 0;
};

/// For a system that has no such settings.
class NullSettingPresenter : public ISettingPresenter {
public:
    void Present() override {}
    bool HasRejectedNotifications() const override { return false; }
};
