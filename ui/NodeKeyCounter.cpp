#include "ui/NodeKeyCounter.h"

void NodeKeyCounter::showKeys(bool /*keys*/) {}

void NodeKeyCounter::setCount(int /*count*/) {}
