#include "serialport.h"

// Placeholder until the serial transport lands.
SerialPort::SerialPort(QObject *parent) : QObject(parent) {}
SerialPort::~SerialPort() = default;
void SerialPort::slotsSend(QByteArray) {}
void SerialPort::readyRead() {}
void SerialPort::wakeWaiters() {}
