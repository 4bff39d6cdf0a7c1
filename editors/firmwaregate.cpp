#include "firmwaregate.h"

namespace CommandGates {

using G = FirmwareGate;

const FirmwareGate panelControl(G::OthersPass, {G::from(9010, 2.14f), G::from(9110, 1.16f), G::from(9210, 1.27f),
                                                G::from(6000, 1.08f)});

const FirmwareGate modbus(G::OthersPass,
                          {G::from(32807, 1.02f), G::from(32808, 1.02f), G::from(32809, 1.02f), G::from(32812, 1.03f),
                           G::from(32815, 1.03f), G::from(32811, 1.04f), G::from(32802, 1.05f), G::from(32834, 1.05f),
                           G::from(6000, 1.07f), G::from(32813, 1.07f), G::from(6020, 1.08f), G::from(32827, 1.12f),
                           G::from(32828, 1.13f), G::from(32836, 1.13f), G::from(32837, 1.13f), G::from(32850, 1.13f),
                           G::from(32835, 1.14f), G::from(6010, 1.15f), G::from(9110, 1.15f), G::from(32833, 1.15f),
                           G::from(32844, 1.16f), G::from(32845, 1.19f), G::from(32843, 1.2f), G::from(32851, 1.22f),
                           G::from(32846, 1.23f), G::from(9210, 1.26f), G::from(32847, 1.26f), G::from(9010, 2.31f)});

const FirmwareGate dim(G::OthersFail,
                       {G::always(32789), G::always(32791, 32796), G::always(32799, 32801), G::always(32875, 32876),
                        G::always(32894, 32896), G::always(32907, 32909), G::always(32915), G::always(32976, 32978),
                        G::always(33057), G::always(33074, 33075), G::always(33088, 33091), G::always(33096),
                        G::always(33098, 33100), G::always(33102, 33104), G::always(33106, 33108)});

const FirmwareGate hsbRgb(G::OthersFail,
                          {G::from(9010, 3.02f), G::from(32812, 1.08f), G::from(32824, 1.37f), G::from(32831, 1.37f),
                           G::from(32944, 1.18f), G::from(32954, 1.18f), G::from(33071, 1.18f),
                           {32794, 32796, 1.0f}, G::from(32918, 1.0f), {32929, 32932, 1.0f}, G::from(32934, 1.0f),
                           {32976, 32978, 1.0f}, {33074, 33075, 1.0f}, {33090, 33091, 1.0f}, {33098, 33100, 1.0f},
                           {33102, 33104, 1.0f}, {33106, 33108, 1.0f}});

const FirmwareGate acFullCommands(G::OthersFail, {G::from(9010, 2.37f), G::always(32797), G::always(32812),
                                                  G::always(32815), G::always(32918), G::always(33078)});

const FirmwareGate acHsbRgb(G::OthersFail, {G::from(9010, 3.02f), G::from(32812, 1.08f), G::from(32918, 1.0f)});

const FirmwareGate inputUpb(G::OthersPass, {G::from(9010, 1.99f), G::from(6000, 1.02f)});

const FirmwareGate sensorUpb(G::OthersPass, {G::from(309, 2.12f)});

} // namespace CommandGates
