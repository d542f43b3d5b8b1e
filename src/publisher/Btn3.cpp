/*
 * Passes each button's call straight to the publisher SDK, which is looked up afresh every time,
 * so no SDK reference is held here.
 */
#include "publisher/Btn3.h"

#include "host/PublisherSdk.h"
#include "host/World.h"

void Btn3::Privacy() {
    world().Get<host::PublisherServices>().sdk().OpenPrivacyPolicy();
}

void Btn3::ContactCustomerService() {
    world().Get<host::PublisherServices>().sdk().OpenCustomerService();
}

void Btn3::MoreWonderful() {
    world().Get<host::PublisherServices>().sdk().OpenMoreGames();
}
