#include "model/settings/Subscriber.h"

#include "platform/app/BLooper.h"

Subscriber::Subscriber(const BLooper* looper) : m_looper(looper), m_messenger(looper) {}
