#pragma once

#include "framework/core/Singleton.h"
#include "framework/core/save/SaveValue.h"

/// Signs the player in to the platform's game services, and reports scores there. Every run starts signed out.
class SocialManager : public QMFramework::Manager<SocialManager>, public QMFramework::ISaveable {
public:
    enum class SaveTag { IsFirstLogin };

    static void Describe(Engine::Type<SocialManager>& type);

    Engine::Event<> OnSocailSignedIn;

    bool Signed() const { return _isSignedin; }
    /// A silent one asks the player at most once ever, and gets no answer on a device without the services' app.
    void Authenticate(bool silent, std::function<void(bool signedIn)> callback = {});
    void Logout();
    void Initialization();

    // Both are dropped while signed out.
    void SubmitScore(const std::string& leaderboardId, int score) const;
    void SubmitTotals(int wins, int kills) const;

    /// Signs in first if need be. An empty id shows all leaderboards.
    void ShowLeaderboard(const std::string& leaderboardId);
    static void ShowLB(const std::string& leaderboardId);

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

private:
    void OnCreate() override;
    void OnSigninCallback(bool signedIn);

    std::string _winsLeaderboard = "total_wins", _killsLeaderboard = "total_kills";
    std::string _servicesPackage = "com.example.gameservices";  ///< The id of the services' own app.

    bool _isInitilized = false, _isSignedin = false;
    bool _isFirstLogin = true;  ///< The next sign-in gives the player their name from the services.
};
