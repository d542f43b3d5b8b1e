/*
 * Makes both SDK requests back to back on enabling, without waiting between them.
 */
#include "publisher/ShowAd.h"

#include "host/PublisherSdk.h"
#include "host/World.h"

void ShowAd::OnEnable() {
    host::PublisherSdk& sdk = world().Get<host::PublisherServices>().sdk();
    sdk.OpenRewardBox();
    sdk.ShowInterstitial();
}
