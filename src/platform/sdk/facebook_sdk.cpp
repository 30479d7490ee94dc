#include "platform/sdk/facebook_sdk.h"

#include "platform/sdk/facebook_stand_in.h"

namespace {
std::unique_ptr<FacebookSdk> installed;
}

FacebookSdk& FacebookSdk::instance() {
    return installed ? *installed : FacebookStandIn::shared();
}

void FacebookSdk::install(std::unique_ptr<FacebookSdk> sdk) {
    installed = std::move(sdk);
}
