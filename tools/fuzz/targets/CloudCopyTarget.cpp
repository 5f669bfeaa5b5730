#include "FuzzTargets.h"
#include "framework/app/App.h"
#include "platform/Encoding.h"

using namespace QMFramework;

void Fuzz::CloudCopy(Input input) {
    Bytes bytes(input);
    const bool isTree = bytes.Next() % 2;
    const std::string rest = bytes.Rest();
    // The backend hands over any text; most that reach a real game are a tree's Base64.
    App::Instance()->LoadCloudCopy(isTree ? Platform::Encoding::ToBase64(rest) : rest);
    CheckTheGameSaves();
}
