#pragma once

// The fillers of the reference tables of the working database. Each empties
// its table and inserts the program's fixed rows, in the order readers expect.
void fillMapTypeTable();
void fillFntTypeTable();
void fillFntPrm1Table();
void fillComp2ItemTable();
void fillComp3ItemTable();
void fillServerIpTable();
void fillDomainTable();
void fillTimeZoneTable();
void fillTypeDataTable();
void fillDigitalOutputModeTable();
void fillModeDataTable();
void fillTemperatureRangeTable();
void fillAirConditionerControlTable();
void fillAirConditionerControlPrm1ItemTable();
void fillChannelTable();
void fillZigbeeGatewayTable();
void fillLanguageTable();
