/*
 * Hands a received car reward straight to the injected garage manager, so Inject must run before
 * the first Receive.
 */
#include "collection/garage/inventory_car_reward_receiver.h"

#include "collection/garage/garage_manager.h"
#include "engine/inject/injector.h"

void InventoryCarRewardReceiver::Inject(Injector& inject) {
    inject(_garageManager);
}

void InventoryCarRewardReceiver::Receive(const Velmora::Analytics::PlacementPtr&, InventoryCarReward& reward) {
    _garageManager->OpenCashCar(reward);
}
