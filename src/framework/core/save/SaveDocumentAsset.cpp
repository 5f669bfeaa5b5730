/*
 * Keeps a save document as one Base64 string, registered as the field "data". Document parses that
 * text anew on each call, and SetDocument replaces it whole.
 */
#include "framework/core/save/SaveDocumentAsset.h"

#include "platform/Encoding.h"

namespace QMFramework {

REGISTER_TYPE(SaveDocumentAsset);

void SaveDocumentAsset::Describe(Engine::Type<SaveDocumentAsset>& type) {
    type.Field("data", &SaveDocumentAsset::_data);
}

SaveDocument SaveDocumentAsset::Document() const {
    return SaveDocument::FormRawBytes(Platform::Encoding::FromBase64(_data));
}

void SaveDocumentAsset::SetDocument(const SaveDocument& document) {
    _data = Platform::Encoding::ToBase64(document.ToRawBytes());
}

}  // namespace QMFramework
