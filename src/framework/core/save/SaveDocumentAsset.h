#pragma once

#include "engine/content/Asset.h"
#include "framework/core/save/SaveDocument.h"

namespace QMFramework {

/// A save document kept as content.
class SaveDocumentAsset : public Engine::Asset {
public:
    static void Describe(Engine::Type<SaveDocumentAsset>& type);

    SaveDocument Document() const;
    void SetDocument(const SaveDocument& document);

private:
    std::string _data;  ///< Its raw bytes, in Base64.
};

}  // namespace QMFramework
