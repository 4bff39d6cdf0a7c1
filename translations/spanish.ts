<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message>
        <source>Time Point</source>
        <translation>Hora programada</translation>
    </message>
    <message>
        <source>The time point has been changed!</source>
        <translation>¡Se ha cambiado la hora programada!</translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <source>Kez Building Automation Ltd.</source>
        <translation>Kez Building Automation Ltd.</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 Kez Building Automation Ltd. All rights reserved.</source>
        <translation>Copyright (C) 2024 Kez Building Automation Ltd. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>1 Commissioning Road, Automation Park</source>
        <translation>1 Commissioning Road, Automation Park</translation>
    </message>
    <message>
        <source>This software uses libraries from the Qt Toolkit under the GNU LGPLv3 license.For the full license text, please refer to the LICENSE file in the installation package.</source>
        <translation>Este software utiliza bibliotecas de Qt Toolkit bajo la licencia GNU LGPLv3. Para consultar el texto completo de la licencia, vea el archivo LICENSE del paquete de instalación.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos; style=&apos;color: blue; text-decoration: underline;&apos;&gt;View Full License Text&lt;/a&gt;</source>
        <translation>&lt;a href=&apos;#&apos; style=&apos;color: blue; text-decoration: underline;&apos;&gt;Ver el texto completo de la licencia&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Kez Configuration Software</source>
        <translation>Acerca del software de configuración Kez</translation>
    </message>
    <message>
        <source>License file not found in the installation directory.
Please visit https://www.qt.io/licensing/ for the license terms of the Qt Toolkit.</source>
        <translation>No se ha encontrado el archivo de licencia en el directorio de instalación.
Visite https://www.qt.io/licensing/ para consultar los términos de licencia de Qt Toolkit.</translation>
    </message>
    <message>
        <source>Qt LGPLv3 License</source>
        <translation>Licencia LGPLv3 de Qt</translation>
    </message>
</context>
<context>
    <name>AcControlPage</name>
    <message>
        <source>AC %1</source>
        <translation>AC %1</translation>
    </message>
    <message>
        <source>AC:</source>
        <translation>AC:</translation>
    </message>
    <message>
        <source>Enable HVAC Stand Alone</source>
        <translation>Habilitar HVAC autónomo</translation>
    </message>
    <message>
        <source>Enable AC Page</source>
        <translation>Habilitar página de AC</translation>
    </message>
    <message>
        <source>AC Name:</source>
        <translation>Nombre del AC:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>AC Type Setting</source>
        <translation>Ajuste del tipo de AC</translation>
    </message>
    <message>
        <source>HVAC/AUTO IR</source>
        <translation>HVAC/AUTO IR</translation>
    </message>
    <message>
        <source>FCU</source>
        <translation>FCU</translation>
    </message>
    <message>
        <source>LEARN IR</source>
        <translation>APRENDER IR</translation>
    </message>
    <message>
        <source>VRF</source>
        <translation>VRF</translation>
    </message>
    <message>
        <source>VAV</source>
        <translation>VAV</translation>
    </message>
    <message>
        <source>Panel Temperature:</source>
        <translation>Temperatura del panel:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Sección:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>ModBus Slave ID/LID:</source>
        <translation>ID/LID de esclavo ModBus:</translation>
    </message>
    <message>
        <source>Indoor Unit ID:</source>
        <translation>ID de unidad interior:</translation>
    </message>
    <message>
        <source>AC Control Setting</source>
        <translation>Ajuste de control del AC</translation>
    </message>
    <message>
        <source>Modify Commands...</source>
        <translation>Modificar comandos...</translation>
    </message>
    <message>
        <source>Infrared Control:</source>
        <translation>Control por infrarrojos:</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Temperature Calibration &amp;&amp; Broadcast Temperature</source>
        <translation>Calibración de temperatura &amp;&amp; difusión de temperatura</translation>
    </message>
    <message>
        <source>Enable Temperature Broadcast</source>
        <translation>Habilitar difusión de temperatura</translation>
    </message>
    <message>
        <source>Subnet ID Of Target Device:</source>
        <translation>ID de subred del dispositivo de destino:</translation>
    </message>
    <message>
        <source>Device ID Of Target Device:</source>
        <translation>ID de dispositivo del dispositivo de destino:</translation>
    </message>
    <message>
        <source>(If both subnet id and device id is 255 = broadcast to all network)</source>
        <translation>(Si el ID de subred y el ID de dispositivo son ambos 255 = difusión a toda la red)</translation>
    </message>
    <message>
        <source>Kez Thermostat AC Control</source>
        <translation>Control de AC por termostato Kez</translation>
    </message>
    <message>
        <source>Automatic Control</source>
        <translation>Control automático</translation>
    </message>
    <message>
        <source>Other Setup</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>Slave Setting</source>
        <translation>Ajuste de esclavo</translation>
    </message>
    <message>
        <source>Enable Current Slave NO</source>
        <translation>Habilitar n.º de esclavo actual</translation>
    </message>
    <message>
        <source>(If turn it on,you will lose the control of main ac!)</source>
        <translation>(Si lo activa, ¡perderá el control del AC principal!)</translation>
    </message>
    <message>
        <source>Slave NO:</source>
        <translation>N.º de esclavo:</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>N.º de AC:</translation>
    </message>
    <message>
        <source>Subnet ID Of Panel:</source>
        <translation>ID de subred del panel:</translation>
    </message>
    <message>
        <source>Device ID Of Panel:</source>
        <translation>ID de dispositivo del panel:</translation>
    </message>
    <message>
        <source>AC Status</source>
        <translation>Estado del AC</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please select section!</source>
        <translation>¡Seleccione la sección!</translation>
    </message>
    <message>
        <source>Please input modbus slave id/lid and indoor unit id!</source>
        <translation>¡Introduzca el ID/LID de esclavo Modbus y el ID de unidad interior!</translation>
    </message>
    <message>
        <source>Please input ac no!</source>
        <translation>¡Introduzca el n.º de AC!</translation>
    </message>
    <message>
        <source>Please select infrared control!</source>
        <translation>¡Seleccione el control por infrarrojos!</translation>
    </message>
</context>
<context>
    <name>AcWidgetBase</name>
    <message>
        <source>Room Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>BAJA</translation>
    </message>
    <message>
        <source>MED</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>COOL</source>
        <translation>FRÍO</translation>
    </message>
    <message>
        <source>HEAT</source>
        <translation>CALOR</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>VENTILADOR</translation>
    </message>
</context>
<context>
    <name>AddressInfoPage</name>
    <message>
        <source>On/Off</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>10F Sensor</source>
        <translation>Sensor 10F</translation>
    </message>
    <message>
        <source>Dry Sensor</source>
        <translation>Sensor de contacto seco</translation>
    </message>
    <message>
        <source>Zigbee Sensor</source>
        <translation>Sensor Zigbee</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoMainPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage0</name>
    <message>
        <source>Temperature Type</source>
        <translation>Tipo de temperatura</translation>
    </message>
    <message>
        <source>Temperature Type:</source>
        <translation>Tipo de temperatura:</translation>
    </message>
    <message>
        <source>AirConditioner Control</source>
        <translation>Control del aire acondicionado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>VENTILADOR</translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation>Velocidad del VENTILADOR:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Temperature Source Setting</source>
        <translation>Ajuste de la fuente de temperatura</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Indoor And Outdoor</source>
        <translation>Interior y exterior</translation>
    </message>
    <message>
        <source>Humidity Enable/Disable</source>
        <translation>Habilitar/deshabilitar humedad</translation>
    </message>
    <message>
        <source>Temperature Enable/Disable</source>
        <translation>Habilitar/deshabilitar temperatura</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>OLED Screen Saver</source>
        <translation>Salvapantallas OLED</translation>
    </message>
    <message>
        <source>Keep OLED Screen Alway On</source>
        <translation>Mantener la pantalla OLED siempre encendida</translation>
    </message>
    <message>
        <source>Turn Off OLED If Both AC/FH Is Off</source>
        <translation>Apagar la OLED si el AC y el suelo radiante están apagados</translation>
    </message>
    <message>
        <source>1ଌ/ଏ</source>
        <translation>1ଌ/ଏ</translation>
    </message>
    <message>
        <source>2ଌ/ଏ</source>
        <translation>2ଌ/ଏ</translation>
    </message>
    <message>
        <source>3ଌ/ଏ</source>
        <translation>3ଌ/ଏ</translation>
    </message>
    <message>
        <source>Power-Saving Setting</source>
        <translation>Ajuste de ahorro de energía</translation>
    </message>
    <message>
        <source>Turn Off FAN If No Cooling</source>
        <translation>Apagar el VENTILADOR si no hay refrigeración</translation>
    </message>
    <message>
        <source>Set Limit Tolerance Control:</source>
        <translation>Control de tolerancia del límite:</translation>
    </message>
    <message>
        <source>Turn Off FAN If No Heating</source>
        <translation>Apagar el VENTILADOR si no hay calefacción</translation>
    </message>
    <message>
        <source>Turn Off FAN If No Cooling Or Heating</source>
        <translation>Apagar el VENTILADOR si no hay refrigeración ni calefacción</translation>
    </message>
    <message>
        <source>Black Out Setting</source>
        <translation>Ajuste tras corte de corriente</translation>
    </message>
    <message>
        <source>Return To Last Status Upon Power On</source>
        <translation>Volver al último estado al encenderse</translation>
    </message>
    <message>
        <source>A/C Off Upon Power Restore</source>
        <translation>AC apagado al restablecerse la alimentación</translation>
    </message>
    <message>
        <source>Please select temperature type!</source>
        <translation>¡Seleccione el tipo de temperatura!</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage1</name>
    <message>
        <source>Temperature Range</source>
        <translation>Rango de temperatura</translation>
    </message>
    <message>
        <source>Cool Range</source>
        <translation>Rango de frío</translation>
    </message>
    <message>
        <source>Heat Range</source>
        <translation>Rango de calor</translation>
    </message>
    <message>
        <source>Auto Range</source>
        <translation>Rango automático</translation>
    </message>
    <message>
        <source>Low-Limit:</source>
        <translation>Límite inferior:</translation>
    </message>
    <message>
        <source>High-Limit:</source>
        <translation>Límite superior:</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage2</name>
    <message>
        <source>Temperature Sensor Monitor Settings</source>
        <translation>Ajustes de supervisión de sensores de temperatura</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Sensor de temperatura %1</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage3</name>
    <message>
        <source>Temperature Sensor Moods Settings</source>
        <translation>Ajustes de ambientes de sensores de temperatura</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Moods %1</source>
        <translation>Ambientes %1</translation>
    </message>
    <message>
        <source>Moods Switch:</source>
        <translation>Interruptor de ambientes:</translation>
    </message>
    <message>
        <source>Moods:</source>
        <translation>Ambientes:</translation>
    </message>
    <message>
        <source>Temperature Sensor</source>
        <translation>Sensor de temperatura</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Sensor de temperatura %1</translation>
    </message>
    <message>
        <source>Please select moods!</source>
        <translation>¡Seleccione los ambientes!</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation>¡Introduzca el canal!</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage4</name>
    <message>
        <source>Humidity Sensor Monitor Settings</source>
        <translation>Ajustes de supervisión de sensores de humedad</translation>
    </message>
    <message>
        <source>Humidity Sensor %1</source>
        <translation>Sensor de humedad %1</translation>
    </message>
</context>
<context>
    <name>AirConditionerTemplate10</name>
    <message>
        <source>Save Comment</source>
        <translation>Guardar comentario</translation>
    </message>
</context>
<context>
    <name>AirConditionerTemplate7</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>AirQualityItem</name>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low Risk</source>
        <translation>Riesgo bajo</translation>
    </message>
    <message>
        <source>Medium Risk</source>
        <translation>Riesgo medio</translation>
    </message>
    <message>
        <source>High Risk</source>
        <translation>Riesgo alto</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>AppTemplate0</name>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>3 Channels</source>
        <translation>3 canales</translation>
    </message>
    <message>
        <source>1 Channel 3 Values</source>
        <translation>1 canal 3 valores</translation>
    </message>
    <message>
        <source>Weather Station Setting</source>
        <translation>Ajuste de la estación meteorológica</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Health Sensor Setting</source>
        <translation>Ajuste del sensor de salud</translation>
    </message>
    <message>
        <source>Enable Health Sensor</source>
        <translation>Habilitar sensor de salud</translation>
    </message>
</context>
<context>
    <name>AppliancePage</name>
    <message>
        <source>RealTime Status</source>
        <translation>Estado en tiempo real</translation>
    </message>
    <message>
        <source>Setting Status</source>
        <translation>Estado configurado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Lleno</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 Hours</source>
        <translation>%1 horas</translation>
    </message>
</context>
<context>
    <name>AreaCommentDlg</name>
    <message>
        <source>Area Comment</source>
        <translation>Comentario de zona</translation>
    </message>
    <message>
        <source>Modify Area Comment</source>
        <translation>Modificar comentario de zona</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>N.º de zona</translation>
    </message>
</context>
<context>
    <name>AreaPage</name>
    <message>
        <source>Area NO.</source>
        <translation>N.º de zona</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>QTY Of Channels</source>
        <translation>Cantidad de canales</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Zona actual:</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Area Information</source>
        <translation>Información de zonas</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Total de zonas:</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>Canal actual:</translation>
    </message>
    <message>
        <source>Channels Of Current Area</source>
        <translation>Canales de la zona actual</translation>
    </message>
    <message>
        <source>Area Modification</source>
        <translation>Modificación de zonas</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>AreaSetupDlg</name>
    <message>
        <source>Channel for allocation does not exist!</source>
        <translation>¡No existe ningún canal para asignar!</translation>
    </message>
    <message>
        <source>Channel in current area does not exist!</source>
        <translation>¡No existe ningún canal en la zona actual!</translation>
    </message>
    <message>
        <source>Empty area,don&apos;t need to clear again!</source>
        <translation>Zona vacía, ¡no es necesario borrarla de nuevo!</translation>
    </message>
</context>
<context>
    <name>AreaSetupFrame</name>
    <message>
        <source>Area Setup</source>
        <translation>Configuración de zonas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Max Channels:</source>
        <translation>Máx. de canales:</translation>
    </message>
    <message>
        <source>Channels Waiting Allocation</source>
        <translation>Canales pendientes de asignar</translation>
    </message>
    <message>
        <source>Current Area No:</source>
        <translation>N.º de zona actual:</translation>
    </message>
    <message>
        <source>Max Area Number:</source>
        <translation>Número máximo de zonas:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Select All &lt;-</source>
        <translation>Seleccionar todo &lt;-</translation>
    </message>
    <message>
        <source>Delete All &lt;-</source>
        <translation>Eliminar todo &lt;-</translation>
    </message>
    <message>
        <source>Create New Area</source>
        <translation>Crear nueva zona</translation>
    </message>
    <message>
        <source>Channels In Current Area</source>
        <translation>Canales en la zona actual</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>Seleccionar zona</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Channel for allocation does not exist!</source>
        <translation>¡No existe ningún canal para asignar!</translation>
    </message>
    <message>
        <source>Channel in current area does not exist!</source>
        <translation>¡No existe ningún canal en la zona actual!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Are you sure to clear all previous area?</source>
        <translation>¿Seguro que desea borrar todas las zonas anteriores?</translation>
    </message>
</context>
<context>
    <name>AreaTabPage</name>
    <message>
        <source>Select Area</source>
        <translation>Seleccionar zona</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Zona:</translation>
    </message>
</context>
<context>
    <name>ArmingGeneralPage</name>
    <message>
        <source>Arming Setting</source>
        <translation>Ajuste de armado</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Auto Arming</source>
        <translation>Armado automático</translation>
    </message>
    <message>
        <source>Auto Disarming</source>
        <translation>Desarmado automático</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation>Noche con invitados</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Voltage Parameters</source>
        <translation>Parámetros de tensión</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Battery Voltage:</source>
        <translation>Tensión de la batería:</translation>
    </message>
    <message>
        <source>Main Voltage:</source>
        <translation>Tensión principal:</translation>
    </message>
</context>
<context>
    <name>AutoIREmitterPage</name>
    <message>
        <source>Infrared Library-Ready Integration</source>
        <translation>Integración con biblioteca de infrarrojos</translation>
    </message>
    <message>
        <source>Warning for airconditioner:don&apos;t select room if there is kez panels installed and linked to this device.</source>
        <translation>Advertencia para aire acondicionado: no seleccione habitación si hay paneles Kez instalados y vinculados a este dispositivo.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>The number of air conditioners in the %1 exceeds the limit(2)!</source>
        <translation>¡El número de aires acondicionados en %1 supera el límite (2)!</translation>
    </message>
    <message>
        <source>The comment of air conditioners can not be empty!</source>
        <translation>¡El comentario de los aires acondicionados no puede estar vacío!</translation>
    </message>
    <message>
        <source>Select up to one item!</source>
        <translation>¡Seleccione como máximo un elemento!</translation>
    </message>
    <message>
        <source>Please select item you want to edit!</source>
        <translation>¡Seleccione el elemento que desea editar!</translation>
    </message>
    <message>
        <source>Please select item you want to delete!</source>
        <translation>¡Seleccione el elemento que desea eliminar!</translation>
    </message>
    <message>
        <source>The status of current code is not available!</source>
        <translation>¡El estado del código actual no está disponible!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
</context>
<context>
    <name>BlackOutBlock</name>
    <message>
        <source>Black Out Setting</source>
        <translation>Ajuste tras corte de corriente</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Black Out</source>
        <translation>Corte de corriente</translation>
    </message>
    <message>
        <source>Specified Value</source>
        <translation>Valor especificado</translation>
    </message>
    <message>
        <source>Resume The Same Value As Before Power Off</source>
        <translation>Recuperar el mismo valor que antes del corte</translation>
    </message>
    <message>
        <source>Resume The Specified Value</source>
        <translation>Recuperar el valor especificado</translation>
    </message>
    <message>
        <source>Specified Value:</source>
        <translation>Valor especificado:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>To last status before power off</source>
        <translation>Al último estado antes del corte</translation>
    </message>
    <message>
        <source>To specified value</source>
        <translation>Al valor especificado</translation>
    </message>
</context>
<context>
    <name>BrightnessBlock</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Calibración:</translation>
    </message>
</context>
<context>
    <name>BroadcastSocket</name>
    <message>
        <source>invalid server ip or mac address!</source>
        <translation>¡IP del servidor o dirección MAC no válida!</translation>
    </message>
    <message>
        <source>invalid domain name or mac address!</source>
        <translation>¡Nombre de dominio o dirección MAC no válido!</translation>
    </message>
</context>
<context>
    <name>CardNumberBlock</name>
    <message>
        <source>Current Card NO</source>
        <translation>N.º de tarjeta actual</translation>
    </message>
    <message>
        <source>Current Card NO:</source>
        <translation>N.º de tarjeta actual:</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Valid Card NO</source>
        <translation>N.º de tarjeta válido</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Card NO.</source>
        <translation>N.º de tarjeta</translation>
    </message>
    <message>
        <source>Valid Card NO Range</source>
        <translation>Rango de n.º de tarjeta válidos</translation>
    </message>
    <message>
        <source>Start Card NO.</source>
        <translation>N.º de tarjeta inicial</translation>
    </message>
    <message>
        <source>End Card NO.</source>
        <translation>N.º de tarjeta final</translation>
    </message>
    <message>
        <source>No Card!</source>
        <translation>¡No hay tarjeta!</translation>
    </message>
    <message>
        <source>The card no has not been read yet!</source>
        <translation>¡Todavía no se ha leído el n.º de tarjeta!</translation>
    </message>
</context>
<context>
    <name>CategoryTables</name>
    <message>
        <source>Record NO.</source>
        <translation>N.º de registro</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>ModelId</source>
        <translation>ID de modelo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>EndpointId</source>
        <translation>ID de endpoint</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>CeilingFanTemplate0</name>
    <message>
        <source>Ceiling Fan Setting</source>
        <translation>Ajuste del ventilador de techo</translation>
    </message>
    <message>
        <source>Ceiling Fan %1</source>
        <translation>Ventilador de techo %1</translation>
    </message>
</context>
<context>
    <name>Channel8LimitDlg</name>
    <message>
        <source>Channel 8 Limit</source>
        <translation>Límite del canal 8</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The Lowest Limit Can Not Be More Than Highest Limit!</source>
        <translation>¡El límite inferior no puede ser mayor que el límite superior!</translation>
    </message>
</context>
<context>
    <name>ChannelAutoReleaseDlg</name>
    <message>
        <source>Auto Release</source>
        <translation>Liberación automática</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Switch</source>
        <translation>Modificar sincronizadamente el interruptor de liberación</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time Type</source>
        <translation>Modificar sincronizadamente el tipo de tiempo de liberación</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time</source>
        <translation>Modificar sincronizadamente el tiempo de liberación</translation>
    </message>
    <message>
        <source>Modify Auto Release In Current Area</source>
        <translation>Modificar la liberación automática en la zona actual</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Release Enable/Disable</source>
        <translation>Habilitar/deshabilitar liberación</translation>
    </message>
    <message>
        <source>Time Type</source>
        <translation>Tipo de tiempo</translation>
    </message>
    <message>
        <source>Time(s/min)</source>
        <translation>Tiempo (s/min)</translation>
    </message>
    <message>
        <source>When the curtain or air conditioner function is on,the automatic release function will not work!</source>
        <translation>Cuando la función de cortina o de aire acondicionado está activada, ¡la liberación automática no funcionará!</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
</context>
<context>
    <name>ChannelBlackOutDlg</name>
    <message>
        <source>Black Out</source>
        <translation>Corte de corriente</translation>
    </message>
    <message>
        <source>Synchronously Modify Black Out</source>
        <translation>Modificar sincronizadamente el corte de corriente</translation>
    </message>
    <message>
        <source>Synchronously Modify Specified Value</source>
        <translation>Modificar sincronizadamente el valor especificado</translation>
    </message>
    <message>
        <source>Modify Black Out In Current Area</source>
        <translation>Modificar el corte de corriente en la zona actual</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Specified Value</source>
        <translation>Valor especificado</translation>
    </message>
    <message>
        <source>To last status before power off</source>
        <translation>Al último estado antes del corte</translation>
    </message>
    <message>
        <source>To specified value</source>
        <translation>Al valor especificado</translation>
    </message>
</context>
<context>
    <name>ChannelCommentDlg</name>
    <message>
        <source>Channel Comment</source>
        <translation>Comentario de canal</translation>
    </message>
    <message>
        <source>Synchronously Modify Room</source>
        <translation>Modificar sincronizadamente la habitación</translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation>Modificar comentario de canal</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>The comments were saved, but the project could not be updated!</source>
        <translation>Los comentarios se han guardado, ¡pero no se ha podido actualizar el proyecto!</translation>
    </message>
</context>
<context>
    <name>ChannelCommentTable</name>
    <message>
        <source>Channel Comment</source>
        <translation>Comentario de canal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>The comments were saved, but the project could not be updated!</source>
        <translation>Los comentarios se han guardado, ¡pero no se ha podido actualizar el proyecto!</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Zona actual:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Los datos han cambiado, ¿desea guardarlos?</translation>
    </message>
    <message>
        <source>Synchronously Modify %1</source>
        <translation>Modificar sincronizadamente %1</translation>
    </message>
    <message>
        <source>Modify %1 In Current Area</source>
        <translation>Modificar %1 en la zona actual</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>ChannelLinkingDialog</name>
    <message>
        <source>Channel Linking</source>
        <translation>Vinculación de canales</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Channel A</source>
        <translation>Canal A</translation>
    </message>
    <message>
        <source>Channel B</source>
        <translation>Canal B</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Read the channel links before saving them!</source>
        <translation>¡Lea los vínculos de canales antes de guardarlos!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>ChannelPage</name>
    <message>
        <source>Current Area:</source>
        <translation>Zona actual:</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>N.º de zona</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>QTY Of Channels</source>
        <translation>Cantidad de canales</translation>
    </message>
    <message>
        <source>Area Information</source>
        <translation>Información de zonas</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Total de zonas:</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>Canal actual:</translation>
    </message>
    <message>
        <source>Channels Of Current Area</source>
        <translation>Canales de la zona actual</translation>
    </message>
    <message>
        <source>Channel List Information</source>
        <translation>Información de la lista de canales</translation>
    </message>
    <message>
        <source>Channel Modification</source>
        <translation>Modificación de canales</translation>
    </message>
</context>
<context>
    <name>ChannelPatchDlg</name>
    <message>
        <source>Patch</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Synchronously Modify Channel No</source>
        <translation>Modificar sincronizadamente el n.º de canal</translation>
    </message>
    <message>
        <source>Modify Patch</source>
        <translation>Modificar asignación</translation>
    </message>
    <message>
        <source>Dimmer NO</source>
        <translation>N.º de regulador</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Input Dimmer NO:</source>
        <translation>Introducir n.º de regulador:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicializar</translation>
    </message>
    <message>
        <source>The First Dimmer NO Should Be Less Than The Ending Dimmer NO.</source>
        <translation>El primer n.º de regulador debe ser menor que el n.º de regulador final.</translation>
    </message>
    <message>
        <source>Initialization will change patch setup, do you really want to initialize?</source>
        <translation>La inicialización cambiará la configuración de asignación, ¿seguro que desea inicializar?</translation>
    </message>
</context>
<context>
    <name>ChannelSchedulePage</name>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Habilitar/deshabilitar</translation>
    </message>
    <message>
        <source>TimePoint</source>
        <translation>Hora programada</translation>
    </message>
    <message>
        <source>DayOfWeek</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Schedule 1</source>
        <translation>Programación 1</translation>
    </message>
    <message>
        <source>Schedule 2</source>
        <translation>Programación 2</translation>
    </message>
    <message>
        <source>Schedule 3</source>
        <translation>Programación 3</translation>
    </message>
    <message>
        <source>Schedule 4</source>
        <translation>Programación 4</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Programación:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos todavía no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation>¡Seleccione el modo!</translation>
    </message>
    <message>
        <source>Please select day of week!</source>
        <translation>¡Seleccione el día de la semana!</translation>
    </message>
    <message>
        <source>Please select channel status!</source>
        <translation>¡Seleccione el estado del canal!</translation>
    </message>
    <message>
        <source>Can not save more than 26 schedules at once!</source>
        <translation>¡No se pueden guardar más de 26 programaciones a la vez!</translation>
    </message>
</context>
<context>
    <name>ChannelTestDlg</name>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Interval Of Load Test</source>
        <translation>Intervalo de la prueba de carga</translation>
    </message>
    <message>
        <source>Interval(2~60s):</source>
        <translation>Intervalo (2~60s):</translation>
    </message>
    <message>
        <source>Please Input Device Address And Channel NO</source>
        <translation>Introduzca la dirección del dispositivo y el n.º de canal</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>(If channel NO is 255,the meaning is broadcast channel)</source>
        <translation>(Si el n.º de canal es 255, significa canal de difusión)</translation>
    </message>
    <message>
        <source>Read Channel Comment</source>
        <translation>Leer comentario de canal</translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation>Modificar comentario de canal</translation>
    </message>
    <message>
        <source>Channel Comment:</source>
        <translation>Comentario de canal:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Current Status:</source>
        <translation>Estado actual:</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Iniciar prueba</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Detener prueba</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Lamp List</source>
        <translation>Lista de lámparas</translation>
    </message>
    <message>
        <source>The address has been changed,need to refresh!</source>
        <translation>La dirección ha cambiado, ¡es necesario actualizar!</translation>
    </message>
    <message>
        <source>The load test has been started(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Prueba de carga iniciada (ID de subred: %1, ID de dispositivo: %2, n.º de canal: %3).</translation>
    </message>
    <message>
        <source>The load test has been stopped(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Prueba de carga detenida (ID de subred: %1, ID de dispositivo: %2, n.º de canal: %3).</translation>
    </message>
    <message>
        <source>The load test has been turned off(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Prueba de carga apagada (ID de subred: %1, ID de dispositivo: %2, n.º de canal: %3).</translation>
    </message>
    <message>
        <source>Lamp on</source>
        <translation>Lámpara encendida</translation>
    </message>
    <message>
        <source>Lamp off</source>
        <translation>Lámpara apagada</translation>
    </message>
</context>
<context>
    <name>CombinationPage</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Relay Channels For Motor Control</source>
        <translation>Canales de relé para control de motor</translation>
    </message>
    <message>
        <source>Max.Time</source>
        <translation>Tiempo máx.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Motor Name:</source>
        <translation>Nombre del motor:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Relay Channels For Air-Condition Control</source>
        <translation>Canales de relé para control de aire acondicionado</translation>
    </message>
    <message>
        <source>Temperature Sensor Source</source>
        <translation>Fuente del sensor de temperatura</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Valve Link</source>
        <translation>Vínculo de válvula</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>¡No se ha podido actualizar el proyecto!</translation>
    </message>
</context>
<context>
    <name>CommentDialog</name>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Zona actual:</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>¡No se ha podido actualizar el proyecto!</translation>
    </message>
</context>
<context>
    <name>CommentPictureCtrl</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Pixel of image must be %1X%2 in the comment picture mode!</source>
        <translation>¡La imagen debe tener %1X%2 píxeles en el modo de imagen de comentario!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>CompareItem</name>
    <message>
        <source>more than</source>
        <translation>más de</translation>
    </message>
</context>
<context>
    <name>ConfigIdDlg</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Edit Subnet ID And Device ID</source>
        <translation>Editar ID de subred e ID de dispositivo</translation>
    </message>
</context>
<context>
    <name>ConverterLightDialog</name>
    <message>
        <source>OnOff Light</source>
        <translation>Luz de encendido/apagado</translation>
    </message>
    <message>
        <source>Dimmable Light</source>
        <translation>Luz regulable</translation>
    </message>
    <message>
        <source>Color Dimmable Light</source>
        <translation>Luz de color regulable</translation>
    </message>
    <message>
        <source>Temperature Light</source>
        <translation>Luz de temperatura de color</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>The channel no has existed,please input new value!</source>
        <translation>El n.º de canal ya existe, ¡introduzca un valor nuevo!</translation>
    </message>
    <message>
        <source>Light Control</source>
        <translation>Control de luz</translation>
    </message>
    <message>
        <source>Light Restore</source>
        <translation>Restauración de luz</translation>
    </message>
    <message>
        <source>Restore Specify Value</source>
        <translation>Restaurar valor especificado</translation>
    </message>
    <message>
        <source>Restore Same Before Power Off</source>
        <translation>Restaurar el mismo valor que antes del corte</translation>
    </message>
    <message>
        <source>light</source>
        <translation>luz</translation>
    </message>
    <message>
        <source>The channel no can not be 255,please input new value!</source>
        <translation>El n.º de canal no puede ser 255, ¡introduzca un valor nuevo!</translation>
    </message>
</context>
<context>
    <name>ConverterRowTexts</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Restore Same Before Power Off</source>
        <translation>Restaurar el mismo valor que antes del corte</translation>
    </message>
    <message>
        <source>Restore Specify Value</source>
        <translation>Restaurar valor especificado</translation>
    </message>
    <message>
        <source>,On</source>
        <translation>,Encendido</translation>
    </message>
    <message>
        <source>,Off</source>
        <translation>,Apagado</translation>
    </message>
    <message>
        <source>,Hue %1,Saturation %2</source>
        <translation>,Tono %1,Saturación %2</translation>
    </message>
    <message>
        <source>,Temperature %1</source>
        <translation>,Temperatura %1</translation>
    </message>
    <message>
        <source>Record NO.</source>
        <translation>N.º de registro</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Short Address</source>
        <translation>Dirección corta</translation>
    </message>
    <message>
        <source>EndPoint</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Hue/Temperature</source>
        <translation>Tono/temperatura</translation>
    </message>
    <message>
        <source>PowerSource</source>
        <translation>Fuente de alimentación</translation>
    </message>
    <message>
        <source>BatteryPercent</source>
        <translation>Porcentaje de batería</translation>
    </message>
    <message>
        <source>Power On Status</source>
        <translation>Estado al encender</translation>
    </message>
    <message>
        <source>Curtain NO.</source>
        <translation>N.º de cortina</translation>
    </message>
    <message>
        <source>Last Update Time</source>
        <translation>Última actualización</translation>
    </message>
    <message>
        <source>Zone NO.</source>
        <translation>N.º de zona</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>SecFunctionFlag</source>
        <translation>Indicador de función de seguridad</translation>
    </message>
    <message>
        <source>Sec24HourMode</source>
        <translation>Modo 24 horas de seguridad</translation>
    </message>
    <message>
        <source>SecMode</source>
        <translation>Modo de seguridad</translation>
    </message>
    <message>
        <source>SecDelay</source>
        <translation>Retardo de seguridad</translation>
    </message>
    <message>
        <source>Remote Type</source>
        <translation>Tipo de mando</translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation>N.º de tecla</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <source>Tampered</source>
        <translation>Manipulado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Cortina</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Incendio</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Pánico</translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation>Emergencia silenciosa</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Delay;</source>
        <translation>Retardo;</translation>
    </message>
    <message>
        <source>Remote Key</source>
        <translation>Tecla del mando</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>De mano</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>De pared</translation>
    </message>
</context>
<context>
    <name>CurtainCtrl</name>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
</context>
<context>
    <name>CurtainRelaysShuttersDlg</name>
    <message>
        <source>Kez Relays/Shutters</source>
        <translation>Relés/persianas Kez</translation>
    </message>
    <message>
        <source>Relay Channels</source>
        <translation>Canales de relé</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Persianas</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Close:</source>
        <translation>Cerrar:</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Abrir:</translation>
    </message>
    <message>
        <source>Curtain Name:</source>
        <translation>Nombre de la cortina:</translation>
    </message>
    <message>
        <source>please add light to room!</source>
        <translation>¡Añada una luz a la habitación!</translation>
    </message>
    <message>
        <source>please select close channel!</source>
        <translation>¡Seleccione el canal de cierre!</translation>
    </message>
    <message>
        <source>please select open channel!</source>
        <translation>¡Seleccione el canal de apertura!</translation>
    </message>
    <message>
        <source>Please add shutter to room!</source>
        <translation>¡Añada una persiana a la habitación!</translation>
    </message>
    <message>
        <source>Please select shutter!</source>
        <translation>¡Seleccione la persiana!</translation>
    </message>
</context>
<context>
    <name>CurtainSearchDlg</name>
    <message>
        <source>Curtain</source>
        <translation>Cortina</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Curtain Name:</source>
        <translation>Nombre de la cortina:</translation>
    </message>
    <message>
        <source>Please select curtain!</source>
        <translation>¡Seleccione la cortina!</translation>
    </message>
</context>
<context>
    <name>CurtainTemplate0</name>
    <message>
        <source>Curtain Setting</source>
        <translation>Ajuste de cortinas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation>Interruptor de cortina/motor Q9 antiguo</translation>
    </message>
    <message>
        <source>Blinds QV480</source>
        <translation>Estores QV480</translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation>Motores con realimentación de posición</translation>
    </message>
    <message>
        <source>Kez Relays/Shutters </source>
        <translation>Relés/persianas Kez </translation>
    </message>
    <message>
        <source>Search Curtain</source>
        <translation>Buscar cortinas</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Close:</source>
        <translation>Cerrar:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Parar:</translation>
    </message>
    <message>
        <source>Send Actually</source>
        <translation>Enviar tal cual</translation>
    </message>
    <message>
        <source>Send Reversely</source>
        <translation>Enviar invertido</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Curtain NO:</source>
        <translation>N.º de cortina:</translation>
    </message>
    <message>
        <source>Curtain Status:</source>
        <translation>Estado de la cortina:</translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation>Tipo de cortina:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Send Type:</source>
        <translation>Tipo de envío:</translation>
    </message>
    <message>
        <source>Curtain %1</source>
        <translation>Cortina %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>3rd Party Serial Motor</source>
        <translation>Motor serie de terceros</translation>
    </message>
    <message>
        <source>Please select curtain status!</source>
        <translation>¡Seleccione el estado de la cortina!</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please input close channel!</source>
        <translation>¡Introduzca el canal de cierre!</translation>
    </message>
    <message>
        <source>Please input open channel!</source>
        <translation>¡Introduzca el canal de apertura!</translation>
    </message>
    <message>
        <source>Please input stop channel!</source>
        <translation>¡Introduzca el canal de parada!</translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation>¡Introduzca el canal!</translation>
    </message>
</context>
<context>
    <name>DNSUnlockPasswordDlg</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Enter Password To Continue</source>
        <translation>Introduzca la contraseña para continuar</translation>
    </message>
</context>
<context>
    <name>DaliAddressPage</name>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>(1~64)</source>
        <translation>(1~64)</translation>
    </message>
    <message>
        <source>Channel Comment:</source>
        <translation>Comentario de canal:</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DaliChannelCommentPage</name>
    <message>
        <source>Channel Comment</source>
        <translation>Comentario de canal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The comments were saved, but the project could not be updated!</source>
        <translation>Los comentarios se han guardado, ¡pero no se ha podido actualizar el proyecto!</translation>
    </message>
</context>
<context>
    <name>DaliColourScenes</name>
    <message>
        <source>DT8</source>
        <translation>DT8</translation>
    </message>
    <message>
        <source>Mini CT:</source>
        <translation>CT mín.:</translation>
    </message>
    <message>
        <source>Physical Mini CT:</source>
        <translation>CT físico mín.:</translation>
    </message>
    <message>
        <source>Max CT:</source>
        <translation>CT máx.:</translation>
    </message>
    <message>
        <source>Physical Max CT:</source>
        <translation>CT físico máx.:</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>System Failure</source>
        <translation>Fallo del sistema</translation>
    </message>
    <message>
        <source>Channel Test</source>
        <translation>Prueba de canal</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
</context>
<context>
    <name>DaliCommandDlg</name>
    <message>
        <source>- DIRECT ARC POWER CONTROL</source>
        <translation>- DIRECT ARC POWER CONTROL</translation>
    </message>
    <message>
        <source>Dali Command</source>
        <translation>Comando DALI</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>(1~16)</source>
        <translation>(1~16)</translation>
    </message>
    <message>
        <source>(1~64)</source>
        <translation>(1~64)</translation>
    </message>
    <message>
        <source>Data Value</source>
        <translation>Valor de datos</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Response:</source>
        <translation>Respuesta:</translation>
    </message>
</context>
<context>
    <name>DaliControlDlg</name>
    <message>
        <source>Change Address</source>
        <translation>Cambiar dirección</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Auto Scenes</source>
        <translation>Escenas automáticas</translation>
    </message>
    <message>
        <source>s(1~65535)</source>
        <translation>s(1~65535)</translation>
    </message>
    <message>
        <source>Time Interval:</source>
        <translation>Intervalo de tiempo:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Channel Comment</source>
        <translation>Comentario de canal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Channel Test</source>
        <translation>Prueba de canal</translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation>Nivel de brillo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation>RGBW</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>White:</source>
        <translation>Blanco:</translation>
    </message>
    <message>
        <source>Dali Devices(Yellow mean common type,Green mean color temperature type,orange mean rgbw type.)</source>
        <translation>Dispositivos DALI (amarillo: tipo común; verde: tipo de temperatura de color; naranja: tipo RGBW.)</translation>
    </message>
    <message>
        <source>Address Detect</source>
        <translation>Detectar direcciones</translation>
    </message>
    <message>
        <source>Scan New Device</source>
        <translation>Escanear dispositivos nuevos</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Borrar información</translation>
    </message>
    <message>
        <source>New Project Scan</source>
        <translation>Escaneo de proyecto nuevo</translation>
    </message>
    <message>
        <source>Please select one address,one dali device,broadcast or group.</source>
        <translation>Seleccione una dirección, un dispositivo DALI, difusión o grupo.</translation>
    </message>
    <message>
        <source>Please select one dali device.</source>
        <translation>Seleccione un dispositivo DALI.</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Note:the operation may take five minutes,please wait for moment,are you sure to continue?</source>
        <translation>Nota: la operación puede tardar cinco minutos, espere un momento. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>It will take some seconds,please wait for moment,are you sure to continue?</source>
        <translation>Tardará unos segundos, espere un momento. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Note1:If you continue the operation,the number of channel will be sorted again,and the comment of channel may be different with new channel.<byte value="xd"/>

Note2:the operation may take five minutes,please wait for moment,are you sure to continue?</source>
        <translation>Nota 1: si continúa con la operación, los números de canal se reordenarán y el comentario del canal puede no coincidir con el nuevo canal.<byte value="xd"/>

Nota 2: la operación puede tardar cinco minutos, espere un momento. ¿Está seguro de que desea continuar?</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Device</source>
        <translation>&amp;Eliminar el dispositivo seleccionado</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Actualizar (borrar datos del búfer y volver a leer los datos del dispositivo)</translation>
    </message>
    <message>
        <source>The comment was saved, but the project could not be updated!</source>
        <translation>El comentario se ha guardado, ¡pero no se ha podido actualizar el proyecto!</translation>
    </message>
    <message>
        <source>colour temperature</source>
        <translation>temperatura de color</translation>
    </message>
    <message>
        <source>common</source>
        <translation>común</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seleccionado</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, seleccionado</translation>
    </message>
    <message>
        <source>device %1 %2</source>
        <translation>dispositivo %1 %2</translation>
    </message>
    <message>
        <source>no devices</source>
        <translation>ningún dispositivo</translation>
    </message>
</context>
<context>
    <name>DaliGroupPage</name>
    <message>
        <source>Group Information</source>
        <translation>Información de grupos</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Group:01~08</source>
        <translation>Grupo:01~08</translation>
    </message>
    <message>
        <source>Group:09~16</source>
        <translation>Grupo:09~16</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>¡No se ha podido actualizar el proyecto!</translation>
    </message>
</context>
<context>
    <name>DaliHMLDlg</name>
    <message>
        <source>Dali Device</source>
        <translation>Dispositivo DALI</translation>
    </message>
    <message>
        <source>Dali Device List</source>
        <translation>Lista de dispositivos DALI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Long Address</source>
        <translation>Dirección larga</translation>
    </message>
    <message>
        <source>Short Address</source>
        <translation>Dirección corta</translation>
    </message>
    <message>
        <source>Indentify</source>
        <translation>Identificar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflicto</translation>
    </message>
    <message>
        <source>No items!</source>
        <translation>¡No hay elementos!</translation>
    </message>
    <message>
        <source>Please select item you want to indentify!</source>
        <translation>¡Seleccione el elemento que desea identificar!</translation>
    </message>
    <message>
        <source>Unassigned short address!</source>
        <translation>¡Dirección corta sin asignar!</translation>
    </message>
    <message>
        <source>Please select item you want to delete!</source>
        <translation>¡Seleccione el elemento que desea eliminar!</translation>
    </message>
    <message>
        <source>The device is not in the gateway&apos;s list,it can not be deleted!</source>
        <translation>El dispositivo no está en la lista de la pasarela, ¡no se puede eliminar!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Los datos han cambiado, ¿desea guardarlos?</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Device</source>
        <translation>&amp;Eliminar el dispositivo seleccionado</translation>
    </message>
</context>
<context>
    <name>DaliLevelScenes</name>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
</context>
<context>
    <name>DaliParameterDlg</name>
    <message>
        <source>Parameter Information</source>
        <translation>Información de parámetros</translation>
    </message>
    <message>
        <source>When the Power On Level is 255,it indicates a return to the state before power-off.<byte value="xd"/>
When the System Failure Level is 255,it indicates that the current state remains unchanged.</source>
        <translation>Cuando el nivel de encendido es 255, indica la vuelta al estado anterior al corte.<byte value="xd"/>
Cuando el nivel de fallo del sistema es 255, indica que el estado actual se mantiene sin cambios.</translation>
    </message>
    <message>
        <source>Extend Fade Time:</source>
        <translation>Tiempo de transición ampliado:</translation>
    </message>
</context>
<context>
    <name>DaliSceneDlg</name>
    <message>
        <source>Scene Information</source>
        <translation>Información de escenas</translation>
    </message>
</context>
<context>
    <name>DeviceItem</name>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
</context>
<context>
    <name>DeviceLock</name>
    <message>
        <source>Device Lock</source>
        <translation>Bloqueo de dispositivo</translation>
    </message>
    <message>
        <source>The device lock serves the network security of large projects such as hotels and commercial buildings, against data modification and searching between gateways. While it is enabled no configuration software can work with, search or change the data of the devices in the network; only the authorised management software or the authorised app can control and monitor the system, and the devices&apos; programming cannot be changed.<byte value="xd"/>

</source>
        <translation>El bloqueo de dispositivo sirve para la seguridad de red de grandes proyectos, como hoteles y edificios comerciales, frente a la modificación de datos y la búsqueda entre pasarelas. Mientras está habilitado, ningún software de configuración puede trabajar con los dispositivos de la red, buscarlos ni cambiar sus datos; solo el software de gestión autorizado o la aplicación autorizada pueden controlar y supervisar el sistema, y la programación de los dispositivos no se puede cambiar.<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>To lock the device,goto general tab then press on Device Lock.<byte value="xd"/>

</source>
        <translation>Para bloquear el dispositivo, vaya a la pestaña General y pulse Bloqueo de dispositivo.<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>If the gateway is locked by software,then it can not be unlocked by software.You can only unlock the device by physically pressing on the PRG button of the module for 5 seconds.<byte value="xd"/>
</source>
        <translation>Si la pasarela se bloquea por software, no se puede desbloquear por software. Solo puede desbloquear el dispositivo pulsando físicamente el botón PRG del módulo durante 5 segundos.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;The device will be locked,you can unlock the device through press the PRG 5 seconds,do you want to continue?&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;El dispositivo se bloqueará; puede desbloquearlo pulsando PRG durante 5 segundos. ¿Desea continuar?&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>DevicePage</name>
    <message>
        <source>Select Devices</source>
        <translation>Seleccionar dispositivos</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
</context>
<context>
    <name>DevicePassword</name>
    <message>
        <source>The length of password is 6 characters,please input again!</source>
        <translation>La contraseña debe tener 6 caracteres, ¡vuelva a introducirla!</translation>
    </message>
</context>
<context>
    <name>DeviceStatus</name>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>DeviceStatusPage</name>
    <message>
        <source>Device Status</source>
        <translation>Estado del dispositivo</translation>
    </message>
    <message>
        <source>Gateway Record Devices Info Subnet ID Limit</source>
        <translation>Límite de ID de subred del registro de dispositivos de la pasarela</translation>
    </message>
    <message>
        <source>Gateway Record Devices Info</source>
        <translation>Registro de dispositivos de la pasarela</translation>
    </message>
    <message>
        <source>Delete All Device Record Info</source>
        <translation>Eliminar todo el registro de dispositivos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Device Record Subnet ID Limit</source>
        <translation>Límite de ID de subred del registro de dispositivos</translation>
    </message>
    <message>
        <source>Net-&gt;Kez Bus Subnet ID Limit</source>
        <translation>Límite de ID de subred Red-&gt;bus Kez</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Subnet ID Range</source>
        <translation>Rango de ID de subred</translation>
    </message>
    <message>
        <source>Subnet ID List</source>
        <translation>Lista de ID de subred</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Record Time:</source>
        <translation>Hora de registro:</translation>
    </message>
    <message>
        <source>Invalid Subnet ID Range!</source>
        <translation>¡Rango de ID de subred no válido!</translation>
    </message>
</context>
<context>
    <name>DigitalInputEditDlg</name>
    <message>
        <source>Mechanical Switch</source>
        <translation>Interruptor mecánico</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Regulación</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
</context>
<context>
    <name>DigitalInputEnableDlg</name>
    <message>
        <source>Enable Digital Input</source>
        <translation>Habilitar entrada digital</translation>
    </message>
    <message>
        <source>Enable Digital Input %1</source>
        <translation>Habilitar entrada digital %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Get Enable (Time Out)!</source>
        <translation>¡Tiempo de espera agotado al obtener la habilitación!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>DigitalInputPage</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Seleccionar dispositivos</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Digital Input</source>
        <translation>Entrada digital</translation>
    </message>
    <message>
        <source>Digital Input NO.</source>
        <translation>N.º de entrada digital</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Current Digital Input NO:</source>
        <translation>N.º de entrada digital actual:</translation>
    </message>
    <message>
        <source>Current Status:</source>
        <translation>Estado actual:</translation>
    </message>
    <message>
        <source>Current Mode:</source>
        <translation>Modo actual:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Input Command NO From:</source>
        <translation>Introducir n.º de comando desde:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Commands Of Current Digital Input</source>
        <translation>Comandos de la entrada digital actual</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Digital Input Modification</source>
        <translation>Modificación de entradas digitales</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Command Modification</source>
        <translation>Modificación de comandos</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Checking Time</source>
        <translation>Tiempo de comprobación</translation>
    </message>
    <message>
        <source>(ms)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Regulación</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>DigitalInputStatusDlg</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>DigitalOutputModeDiagramCtrl</name>
    <message>
        <source>Cool</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation>Cierre de cortina</translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation>Apertura de cortina</translation>
    </message>
    <message>
        <source>Curtain Close 1</source>
        <translation>Cierre de cortina 1</translation>
    </message>
    <message>
        <source>Curtain Open 1</source>
        <translation>Apertura de cortina 1</translation>
    </message>
    <message>
        <source>Curtain Close 2</source>
        <translation>Cierre de cortina 2</translation>
    </message>
    <message>
        <source>Curtain Open 2</source>
        <translation>Apertura de cortina 2</translation>
    </message>
    <message>
        <source>Curtain Close 3</source>
        <translation>Cierre de cortina 3</translation>
    </message>
    <message>
        <source>Curtain Open 3</source>
        <translation>Apertura de cortina 3</translation>
    </message>
</context>
<context>
    <name>DigitalOutputPage</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Seleccionar dispositivos</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>CPH Time:</source>
        <translation>Tiempo CPH:</translation>
    </message>
    <message>
        <source>(1 means continuous opening)</source>
        <translation>(1 significa apertura continua)</translation>
    </message>
    <message>
        <source>AUX Relay:</source>
        <translation>Relé AUX:</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>NULO</translation>
    </message>
    <message>
        <source>AUX(*W2) HEAT</source>
        <translation>AUX(*W2) CALOR</translation>
    </message>
    <message>
        <source>AUX(*Y2) COOL</source>
        <translation>AUX(*Y2) FRÍO</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Curtain Type</source>
        <translation>Tipo de cortina</translation>
    </message>
    <message>
        <source>On/Off Channel</source>
        <translation>Canal de encendido/apagado</translation>
    </message>
    <message>
        <source>If Powered On Turn The Channel According To Last Status Before Power Off.</source>
        <translation>Al encenderse, poner el canal según el último estado antes del corte.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Auto Release</source>
        <translation>Liberación automática</translation>
    </message>
    <message>
        <source>Release Time(s)</source>
        <translation>Tiempo de liberación (s)</translation>
    </message>
    <message>
        <source>Black Out</source>
        <translation>Corte de corriente</translation>
    </message>
    <message>
        <source>Specified Value</source>
        <translation>Valor especificado</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>HVAC</translation>
    </message>
    <message>
        <source>Mode Protect(m)</source>
        <translation>Protección de modo (m)</translation>
    </message>
    <message>
        <source>Mode Turn Off(s)</source>
        <translation>Apagado de modo (s)</translation>
    </message>
    <message>
        <source>FAN Turn On(s)</source>
        <translation>Encendido del VENTILADOR (s)</translation>
    </message>
    <message>
        <source>Curtain Running Time(Unit Second)</source>
        <translation>Tiempo de recorrido de la cortina (en segundos)</translation>
    </message>
    <message>
        <source>Channel %1:</source>
        <translation>Canal %1:</translation>
    </message>
    <message>
        <source>0 = Always Running</source>
        <translation>0 = siempre en marcha</translation>
    </message>
    <message>
        <source>FAN Black Out Setting</source>
        <translation>Ajuste del VENTILADOR tras corte de corriente</translation>
    </message>
    <message>
        <source>Resume The Same Value As Before Power Off</source>
        <translation>Recuperar el mismo valor que antes del corte</translation>
    </message>
    <message>
        <source>Resume The Specified Value</source>
        <translation>Recuperar el valor especificado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Specified Value:</source>
        <translation>Valor especificado:</translation>
    </message>
    <message>
        <source>Wiring Diagram</source>
        <translation>Esquema de cableado</translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation>Cierre de cortina</translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation>Apertura de cortina</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>To specified value</source>
        <translation>Al valor especificado</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>¡No se ha podido actualizar el proyecto!</translation>
    </message>
    <message>
        <source>Channel %1 is a light now; the project still holds its curtain.</source>
        <translation>El canal %1 ahora es una luz; el proyecto aún conserva su cortina.</translation>
    </message>
    <message>
        <source>the homepage</source>
        <translation>la página de inicio</translation>
    </message>
    <message>
        <source>room %1</source>
        <translation>habitación %1</translation>
    </message>
    <message>
        <source>the light of channel %1 (%2)</source>
        <translation>la luz del canal %1 (%2)</translation>
    </message>
    <message>
        <source>the curtain of channel %1 (%2)</source>
        <translation>la cortina del canal %1 (%2)</translation>
    </message>
    <message>
        <source>Gone from the project with the mode: %1.</source>
        <translation>Eliminado del proyecto con el modo: %1.</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate0</name>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation>Enfriador evaporativo</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate1</name>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation>Termostato de fancoil de habitación (FCU)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>HVAC</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>VENTILADOR</translation>
    </message>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate10</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
    <message>
        <source>2Curtain/Light</source>
        <translation>2 cortinas/luz</translation>
    </message>
    <message>
        <source>3Curtain</source>
        <translation>3 cortinas</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate11</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate12</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate13</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate14</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
    <message>
        <source>2Curtain/Light</source>
        <translation>2 cortinas/luz</translation>
    </message>
    <message>
        <source>3Curtain</source>
        <translation>3 cortinas</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate15</name>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation>Termostato de fancoil de habitación (FCU)</translation>
    </message>
    <message>
        <source>Single Stage Room Thermostat</source>
        <translation>Termostato de habitación de una etapa</translation>
    </message>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation>Enfriador evaporativo</translation>
    </message>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate16</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
    <message>
        <source>2Curtain/Light</source>
        <translation>2 cortinas/luz</translation>
    </message>
    <message>
        <source>3Curtain/Light</source>
        <translation>3 cortinas/luz</translation>
    </message>
    <message>
        <source>4Curtain/Light</source>
        <translation>4 cortinas/luz</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate18</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate2</name>
    <message>
        <source>Curtain</source>
        <translation>Cortina</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate3</name>
    <message>
        <source>SRK 3G SV</source>
        <translation>SRK 3G SV</translation>
    </message>
    <message>
        <source>Relay On/Off Setting</source>
        <translation>Ajuste de encendido/apagado del relé</translation>
    </message>
    <message>
        <source>NO(Normal Open,Factory Default)</source>
        <translation>NA (normalmente abierto, valor de fábrica)</translation>
    </message>
    <message>
        <source>NC(Normal Close)</source>
        <translation>NC (normalmente cerrado)</translation>
    </message>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate4</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
    <message>
        <source>2Curtain</source>
        <translation>2 cortinas</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate5</name>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation>Termostato de fancoil de habitación (FCU)</translation>
    </message>
    <message>
        <source>Single Stage Room Thermostat</source>
        <translation>Termostato de habitación de una etapa</translation>
    </message>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation>Enfriador evaporativo</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Cortina</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate6</name>
    <message>
        <source>Cooling,Heating Packaged System</source>
        <translation>Sistema compacto de frío y calor</translation>
    </message>
    <message>
        <source>Room Cooling Thermostat With 3 Fan Speeds</source>
        <translation>Termostato de refrigeración de habitación con 3 velocidades de ventilador</translation>
    </message>
    <message>
        <source>Room Heating Thermostat With 3 Fan Speeds</source>
        <translation>Termostato de calefacción de habitación con 3 velocidades de ventilador</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate7</name>
    <message>
        <source>Single/Double Stage Cooling,Heating Packaged System</source>
        <translation>Sistema compacto de frío y calor de una/dos etapas</translation>
    </message>
    <message>
        <source>Room Thermostat With 3 Fan Speeds</source>
        <translation>Termostato de habitación con 3 velocidades de ventilador</translation>
    </message>
    <message>
        <source>Cooling With Valve And Fan Speed</source>
        <translation>Refrigeración con válvula y velocidad de ventilador</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate9</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1 cortina/luz</translation>
    </message>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation>Termostato de fancoil de habitación (FCU)</translation>
    </message>
    <message>
        <source>Single Stage Room Thermostat</source>
        <translation>Termostato de habitación de una etapa</translation>
    </message>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation>Enfriador evaporativo</translation>
    </message>
</context>
<context>
    <name>DimmingBlock</name>
    <message>
        <source>Z1 Dimming</source>
        <translation>Regulación Z1</translation>
    </message>
    <message>
        <source>Z2 Dimming</source>
        <translation>Regulación Z2</translation>
    </message>
    <message>
        <source>Dimming Fade Time:</source>
        <translation>Tiempo de transición de regulación:</translation>
    </message>
    <message>
        <source>(1 is the fastest,10 is slowest)</source>
        <translation>(1 es el más rápido, 10 el más lento)</translation>
    </message>
    <message>
        <source>Minimum Dimming Value:</source>
        <translation>Valor mínimo de regulación:</translation>
    </message>
    <message>
        <source>LE Mode</source>
        <translation>Modo LE</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>TE Mode</source>
        <translation>Modo TE</translation>
    </message>
    <message>
        <source>Dimming Setting</source>
        <translation>Ajuste de regulación</translation>
    </message>
</context>
<context>
    <name>DisbandDialog</name>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation>Disolver red Zigbee</translation>
    </message>
    <message>
        <source>The zigbee network will be disbanded,all devices will leave the network,this will cause the device to be uncontrollable and unable to obtain status,Continue to do this?</source>
        <translation>La red Zigbee se disolverá y todos los dispositivos saldrán de la red; los dispositivos no se podrán controlar ni se podrá obtener su estado. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Disband successfully!</source>
        <translation>¡Red disuelta correctamente!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Disbinding...,please wait for moment!</source>
        <translation>Disolviendo..., ¡espere un momento!</translation>
    </message>
</context>
<context>
    <name>DoorPanelPage</name>
    <message>
        <source>Bell Object ID</source>
        <translation>ID de objeto del timbre</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
</context>
<context>
    <name>DragOrvelPictureNewCtrl</name>
    <message>
        <source>Page 1</source>
        <translation>Página 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Página 2</translation>
    </message>
    <message>
        <source>Page 3</source>
        <translation>Página 3</translation>
    </message>
    <message>
        <source>Page 4</source>
        <translation>Página 4</translation>
    </message>
</context>
<context>
    <name>DryInputSecurityPage</name>
    <message>
        <source>Disconnect</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation>Añadir a la página de inicio</translation>
    </message>
    <message>
        <source>Enable Security Function For Above Dry Contact NO.</source>
        <translation>Habilitar la función de seguridad para el n.º de contacto seco anterior.</translation>
    </message>
    <message>
        <source>Disconnect/NO</source>
        <translation>Desconectado/NA</translation>
    </message>
    <message>
        <source>Connect/NC</source>
        <translation>Conectado/NC</translation>
    </message>
    <message>
        <source>Select Condition</source>
        <translation>Seleccionar condición</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Status Of Dry Contact</source>
        <translation>Estado del contacto seco</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Security Setting</source>
        <translation>Ajuste de seguridad</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Trigger Condition</source>
        <translation>Condición de disparo</translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation>Módulo de seguridad</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Security Module:</source>
        <translation>Módulo de seguridad:</translation>
    </message>
    <message>
        <source>Select Mode For Using Current Dry Contact</source>
        <translation>Seleccionar el modo de uso del contacto seco actual</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>24 Hours Active Zone</source>
        <translation>Zona activa 24 horas</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Modo de seguridad</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Incendio</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Pánico</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation>Emergencia silenciosa</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Vacaciones</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation>Noche con invitados</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Motion Sensor</source>
        <translation>Sensor de movimiento</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>The security setting was saved, but the project could not be updated!</source>
        <translation>El ajuste de seguridad se ha guardado, ¡pero no se ha podido actualizar el proyecto!</translation>
    </message>
    <message>
        <source>Please select area!</source>
        <translation>¡Seleccione la zona!</translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation>¡Seleccione el modo!</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
</context>
<context>
    <name>DryInputSecurityTemplate1</name>
    <message>
        <source>Motion Sensor</source>
        <translation>Sensor de movimiento</translation>
    </message>
    <message>
        <source>Dry Contact 1</source>
        <translation>Contacto seco 1</translation>
    </message>
    <message>
        <source>Dry Contact 2</source>
        <translation>Contacto seco 2</translation>
    </message>
</context>
<context>
    <name>EasyCommandCtrl</name>
    <message>
        <source>Scene Switch</source>
        <translation>Interruptor de escenas</translation>
    </message>
    <message>
        <source>Universal Switch</source>
        <translation>Interruptor universal</translation>
    </message>
    <message>
        <source>Single Channel Lighting</source>
        <translation>Iluminación de un canal</translation>
    </message>
    <message>
        <source>Curtain Switch</source>
        <translation>Interruptor de cortina</translation>
    </message>
    <message>
        <source>Panel Control</source>
        <translation>Control de panel</translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation>Módulo de seguridad</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>HSB RGB</source>
        <translation>HSB RGB</translation>
    </message>
    <message>
        <source>Command NO:</source>
        <translation>N.º de comando:</translation>
    </message>
    <message>
        <source>Command Type:</source>
        <translation>Tipo de comando:</translation>
    </message>
    <message>
        <source>Scene Switch Type:</source>
        <translation>Tipo de interruptor de escenas:</translation>
    </message>
    <message>
        <source>Area NO:</source>
        <translation>N.º de zona:</translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation>N.º de escena:</translation>
    </message>
    <message>
        <source>Universal Switch Type:</source>
        <translation>Tipo de interruptor universal:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Función:</translation>
    </message>
    <message>
        <source>Switch Status:</source>
        <translation>Estado del interruptor:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Segundo:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>Intensity(%):</source>
        <translation>Intensidad (%):</translation>
    </message>
    <message>
        <source>Running Time:</source>
        <translation>Tiempo de recorrido:</translation>
    </message>
    <message>
        <source>Curtain:</source>
        <translation>Cortina:</translation>
    </message>
    <message>
        <source>Panel Control Type:</source>
        <translation>Tipo de control de panel:</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>N.º de AC:</translation>
    </message>
    <message>
        <source>Prm4:</source>
        <translation>Prm4:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Prm3:</source>
        <translation>Prm3:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>please add command no!</source>
        <translation>¡Añada el n.º de comando!</translation>
    </message>
    <message>
        <source>please add command type!</source>
        <translation>¡Añada el tipo de comando!</translation>
    </message>
    <message>
        <source>please add area no!</source>
        <translation>¡Añada el n.º de zona!</translation>
    </message>
    <message>
        <source>please add scene no!</source>
        <translation>¡Añada el n.º de escena!</translation>
    </message>
    <message>
        <source>please add light or curtain to room!</source>
        <translation>¡Añada una luz o una cortina a la habitación!</translation>
    </message>
    <message>
        <source>please add curtain to room!</source>
        <translation>¡Añada una cortina a la habitación!</translation>
    </message>
    <message>
        <source>please add security device!</source>
        <translation>¡Añada un dispositivo de seguridad!</translation>
    </message>
    <message>
        <source>please add audio player to room!</source>
        <translation>¡Añada un reproductor de audio a la habitación!</translation>
    </message>
    <message>
        <source>please add hsl light to room!</source>
        <translation>¡Añada una luz HSL a la habitación!</translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation>Escena pública</translation>
    </message>
    <message>
        <source>DALI</source>
        <translation>DALI</translation>
    </message>
    <message>
        <source>DMX</source>
        <translation>DMX</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>TVBOX</source>
        <translation>TVBOX</translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation>IPTV</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>PJT</source>
        <translation>PJT</translation>
    </message>
    <message>
        <source>Hotel Services</source>
        <translation>Servicios de hotel</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation>Aire acondicionado</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Suelo radiante</translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation>N.º de suelo radiante:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation>Velocidad del VENTILADOR:</translation>
    </message>
    <message>
        <source>N/A:</source>
        <translation>N/D:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Pista:</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>N.º de zona:</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Tarea:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
</context>
<context>
    <name>EasyCommandTimeCtrl</name>
    <message>
        <source>(Minutes)</source>
        <translation>(minutos)</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(segundos)</translation>
    </message>
</context>
<context>
    <name>EditGalleryDlg</name>
    <message>
        <source>Gallery</source>
        <translation>Galería</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The picture has not been changed!</source>
        <translation>¡La imagen no ha cambiado!</translation>
    </message>
</context>
<context>
    <name>EditIRAndOthersDlg</name>
    <message>
        <source>Remote Function</source>
        <translation>Función remota</translation>
    </message>
    <message>
        <source>Enable Inside Receive</source>
        <translation>Habilitar recepción interior</translation>
    </message>
    <message>
        <source>Enable Outside Receive</source>
        <translation>Habilitar recepción exterior</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>IR And Others</source>
        <translation>IR y otros</translation>
    </message>
    <message>
        <source>Minimum Dimming Value Setting)</source>
        <translation>Ajuste del valor mínimo de regulación)</translation>
    </message>
    <message>
        <source>Minimum Dimming Value:</source>
        <translation>Valor mínimo de regulación:</translation>
    </message>
    <message>
        <source>Enable Receive</source>
        <translation>Habilitar recepción</translation>
    </message>
    <message>
        <source>Dimming Value</source>
        <translation>Valor de regulación</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos todavía no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Get IR And Others Status (Time Out)!</source>
        <translation>¡Tiempo de espera agotado al obtener el estado de IR y otros!</translation>
    </message>
    <message>
        <source>Failed To Get IR And Others Status!</source>
        <translation>¡Error al obtener el estado de IR y otros!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>EditOrvelMoodPictureDlg</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Save Key Picture Type (Time Out)!</source>
        <translation>¡Tiempo de espera agotado al guardar el tipo de imagen de tecla!</translation>
    </message>
    <message>
        <source>Failed To Save Key Picture Type !</source>
        <translation>¡Error al guardar el tipo de imagen de tecla !</translation>
    </message>
</context>
<context>
    <name>EditPexaPictureDlg</name>
    <message>
        <source>Edit Key Picture</source>
        <translation>Editar imagen de tecla</translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation>N.º de tecla</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>EditRegistrationPlatformDlg</name>
    <message>
        <source>Enable Security Verify</source>
        <translation>Habilitar verificación de seguridad</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Registration Platform</source>
        <translation>Plataforma de registro</translation>
    </message>
    <message>
        <source>Security Verify</source>
        <translation>Verificación de seguridad</translation>
    </message>
    <message>
        <source>Registration List Information</source>
        <translation>Información de la lista de registros</translation>
    </message>
    <message>
        <source>Access Token</source>
        <translation>Token de acceso</translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation>Nombre de cuenta</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Suspendida</translation>
    </message>
    <message>
        <source>Registration Account</source>
        <translation>Cuenta de registro</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation>Token de acceso:</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nombre de cuenta:</translation>
    </message>
    <message>
        <source>Freeze:</source>
        <translation>Suspendida:</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>¡Seleccione la red local!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos todavía no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>¡Introduzca la dirección IP del servidor!</translation>
    </message>
    <message>
        <source>Please select domain name!</source>
        <translation>¡Seleccione el nombre de dominio!</translation>
    </message>
    <message>
        <source>Reading...,please wait a moment</source>
        <translation>Leyendo..., espere un momento</translation>
    </message>
    <message>
        <source>Please input a valid server address!</source>
        <translation>¡Introduzca una dirección de servidor válida!</translation>
    </message>
    <message>
        <source>Get Registration List (Time Out)!</source>
        <translation>¡Tiempo de espera agotado al obtener la lista de registros!</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>correcto.</translation>
    </message>
    <message>
        <source>The length of access token is 6 characters,please input again!</source>
        <translation>El token de acceso debe tener 6 caracteres, ¡vuelva a introducirlo!</translation>
    </message>
    <message>
        <source>The account name can not be empty,please input a valid string!</source>
        <translation>El nombre de cuenta no puede estar vacío, ¡introduzca un texto válido!</translation>
    </message>
    <message>
        <source>Save Security Verify Status (Time Out)!</source>
        <translation>¡Tiempo de espera agotado al guardar el estado de verificación de seguridad!</translation>
    </message>
    <message>
        <source>Failed To Save Security Verify Status!</source>
        <translation>¡Error al guardar el estado de verificación de seguridad!</translation>
    </message>
    <message>
        <source>Save Registration Account (Time Out)!</source>
        <translation>¡Tiempo de espera agotado al guardar la cuenta de registro!</translation>
    </message>
    <message>
        <source>Delete Account (Time Out)!</source>
        <translation>¡Tiempo de espera agotado al eliminar la cuenta!</translation>
    </message>
    <message>
        <source>Failed To Save Registration Account!</source>
        <translation>¡Error al guardar la cuenta de registro!</translation>
    </message>
    <message>
        <source>Failed To Delete Account!</source>
        <translation>¡Error al eliminar la cuenta!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>EditWhitelistDlg</name>
    <message>
        <source>Edit Whitelist Address Information</source>
        <translation>Editar información de direcciones de la lista blanca</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
</context>
<context>
    <name>EnergyMeterTemplate0</name>
    <message>
        <source>Add To Homepage</source>
        <translation>Añadir a la página de inicio</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Please select address type!</source>
        <translation>¡Seleccione el tipo de dirección!</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>ENO</source>
        <translation>ENO</translation>
    </message>
    <message>
        <source>Please input summer peroid!</source>
        <translation>¡Introduzca el periodo de verano!</translation>
    </message>
    <message>
        <source>Summer Period</source>
        <translation>Periodo de verano</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Basic Monthly Service Fee</source>
        <translation>Cuota mensual básica de servicio</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Cuota:</translation>
    </message>
    <message>
        <source>Please input monthly fee!</source>
        <translation>¡Introduzca la cuota mensual!</translation>
    </message>
    <message>
        <source>Please input subnet id,device id and flagNO!</source>
        <translation>¡Introduzca el ID de subred, el ID de dispositivo y el n.º de indicador!</translation>
    </message>
    <message>
        <source>Alert/Action Setting</source>
        <translation>Ajuste de alerta/acción</translation>
    </message>
    <message>
        <source>Flag NO</source>
        <translation>N.º de indicador</translation>
    </message>
    <message>
        <source>Alert:</source>
        <translation>Alerta:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Verano</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Invierno</translation>
    </message>
    <message>
        <source>Season:</source>
        <translation>Temporada:</translation>
    </message>
    <message>
        <source>Consumption Level</source>
        <translation>Nivel de consumo</translation>
    </message>
    <message>
        <source>Time Of Use</source>
        <translation>Franja horaria</translation>
    </message>
    <message>
        <source>Consumption Level + Time Of Use</source>
        <translation>Nivel de consumo + franja horaria</translation>
    </message>
    <message>
        <source>Calculation Method</source>
        <translation>Método de cálculo</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Please select calculation method!</source>
        <translation>¡Seleccione el método de cálculo!</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Tier Price</source>
        <translation>Precio por tramo</translation>
    </message>
    <message>
        <source>Tier Price:</source>
        <translation>Precio por tramo:</translation>
    </message>
    <message>
        <source>Time Price</source>
        <translation>Precio por franja horaria</translation>
    </message>
    <message>
        <source>Time Price:</source>
        <translation>Precio por franja horaria:</translation>
    </message>
    <message>
        <source>Price Unit</source>
        <translation>Unidad de precio</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Please input price unit!</source>
        <translation>¡Introduzca la unidad de precio!</translation>
    </message>
    <message>
        <source>Please input tier power level!</source>
        <translation>¡Introduzca el nivel de consumo del tramo!</translation>
    </message>
    <message>
        <source>Tier Power Level(KWH)</source>
        <translation>Nivel de consumo del tramo (KWH)</translation>
    </message>
    <message>
        <source>Please input eno!</source>
        <translation>¡Introduzca el ENO!</translation>
    </message>
    <message>
        <source>The energy meter comment can not be empty!</source>
        <translation>¡El comentario del contador de energía no puede estar vacío!</translation>
    </message>
    <message>
        <source>Please input tier price!</source>
        <translation>¡Introduzca el precio por tramo!</translation>
    </message>
    <message>
        <source>Please input time price!</source>
        <translation>¡Introduzca el precio por franja horaria!</translation>
    </message>
</context>
<context>
    <name>EnergyMeterTemplate1</name>
    <message>
        <source>Energy Meter 1</source>
        <translation>Contador de energía 1</translation>
    </message>
    <message>
        <source>Energy Meter 2</source>
        <translation>Contador de energía 2</translation>
    </message>
    <message>
        <source>Consumption Level</source>
        <translation>Nivel de consumo</translation>
    </message>
    <message>
        <source>Time Of Use</source>
        <translation>Franja horaria</translation>
    </message>
    <message>
        <source>Consumption Level + Time Of Use</source>
        <translation>Nivel de consumo + franja horaria</translation>
    </message>
    <message>
        <source>Energy Meter Parameters</source>
        <translation>Parámetros del contador de energía</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Modbus Slave Address:</source>
        <translation>Dirección de esclavo Modbus:</translation>
    </message>
    <message>
        <source>Summer Period</source>
        <translation>Periodo de verano</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Cuota:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>%1 Time Price:</source>
        <translation>Precio por franja horaria %1:</translation>
    </message>
    <message>
        <source>%1 Tier Price:</source>
        <translation>Precio por tramo %1:</translation>
    </message>
    <message>
        <source>%1 Tier Power Level(KWH) 2nd/3rd/4th&gt;=</source>
        <translation>Nivel de consumo del tramo %1 (KWH) 2.º/3.º/4.º&gt;=</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Flag NO</source>
        <translation>N.º de indicador</translation>
    </message>
    <message>
        <source>Alert:</source>
        <translation>Alerta:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>The energy meter comment can not be empty!</source>
        <translation>¡El comentario del contador de energía no puede estar vacío!</translation>
    </message>
    <message>
        <source>Energy Meter CH NO:</source>
        <translation>N.º de canal del contador de energía:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation>Añadir a la página de inicio</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Please input subnet id,device id and flagNO!</source>
        <translation>¡Introduzca el ID de subred, el ID de dispositivo y el n.º de indicador!</translation>
    </message>
    <message>
        <source>%1 Time Price %2</source>
        <translation>Precio por franja horaria %1 %2</translation>
    </message>
    <message>
        <source>%1 Tier Price %2</source>
        <translation>Precio por tramo %1 %2</translation>
    </message>
</context>
<context>
    <name>EnergyPage</name>
    <message>
        <source>Annualy Consumption</source>
        <translation>Consumo anual</translation>
    </message>
    <message>
        <source>Monthly Consumption</source>
        <translation>Consumo mensual</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Failed To Save Excel File: %1</source>
        <translation>Error al guardar el archivo Excel: %1</translation>
    </message>
    <message>
        <source>Energy General Information</source>
        <translation>Información general de energía</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Power(W)</source>
        <translation>Potencia (W)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Eliminar registro</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <source>Consumption(KW.H)</source>
        <translation>Consumo (KW.H)</translation>
    </message>
    <message>
        <source>Too many channels to save in one packet!</source>
        <translation>¡Demasiados canales para guardarlos en un solo paquete!</translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Excel Files(*.xlsx *.xls)</source>
        <translation>Archivos Excel(*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>You try to delete record,are you sure?</source>
        <translation>Va a eliminar el registro, ¿está seguro?</translation>
    </message>
    <message>
        <source>Invalid mode,please select mode in the tab with the name of digital outputs again!</source>
        <translation>Modo no válido, ¡vuelva a seleccionar el modo en la pestaña de salidas digitales!</translation>
    </message>
    <message>
        <source>Read Successfully!</source>
        <translation>¡Lectura correcta!</translation>
    </message>
</context>
<context>
    <name>EnergyRecords</name>
    <message>
        <source>Invalid mode,please select light mode in the tab with the name of digital outputs again!</source>
        <translation>Modo no válido, ¡vuelva a seleccionar el modo de luz en la pestaña de salidas digitales!</translation>
    </message>
    <message>
        <source>Invalid mode,please select light mode or 1curtain/light mode in the tab with the name of digital outputs again!</source>
        <translation>Modo no válido, ¡vuelva a seleccionar el modo de luz o de 1 cortina/luz en la pestaña de salidas digitales!</translation>
    </message>
    <message>
        <source>Invalid mode,please select light mode or curtain/light mode in the tab with the name of digital outputs again!</source>
        <translation>Modo no válido, ¡vuelva a seleccionar el modo de luz o de cortina/luz en la pestaña de salidas digitales!</translation>
    </message>
    <message>
        <source>AC Cool</source>
        <translation>AC frío</translation>
    </message>
    <message>
        <source>AC Heat</source>
        <translation>AC calor</translation>
    </message>
    <message>
        <source>AC FAN</source>
        <translation>AC VENTILADOR</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relé</translation>
    </message>
</context>
<context>
    <name>EnvironmentItem</name>
    <message>
        <source>Environment NO:</source>
        <translation>N.º de entorno:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>ExcelDlg</name>
    <message>
        <source>Export Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Light devices</source>
        <translation>Dispositivos de iluminación</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>El dispositivo no está en línea</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Failed To Save Excel File: %1</source>
        <translation>Error al guardar el archivo Excel: %1</translation>
    </message>
    <message>
        <source>Exporting..., are you sure to end export excel?</source>
        <translation>Exportando..., ¿seguro que desea finalizar la exportación a Excel?</translation>
    </message>
</context>
<context>
    <name>FanSpeedColours</name>
    <message>
        <source>Close:</source>
        <translation>Cerrar:</translation>
    </message>
    <message>
        <source>Low:</source>
        <translation>Baja:</translation>
    </message>
    <message>
        <source>Medium:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>High:</source>
        <translation>Alta:</translation>
    </message>
    <message>
        <source>Fan Speed Color</source>
        <translation>Color de velocidad del ventilador</translation>
    </message>
</context>
<context>
    <name>FilterSubnetDlg</name>
    <message>
        <source>Subnet Filtered List</source>
        <translation>Lista de subredes filtradas</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Subred</translation>
    </message>
    <message>
        <source>Current Subnet ID</source>
        <translation>ID de subred actual</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation>¡Introduzca el ID de subred!</translation>
    </message>
    <message>
        <source>Subnet ID has been existed!</source>
        <translation>¡El ID de subred ya existe!</translation>
    </message>
    <message>
        <source>Please select subnet firstly</source>
        <translation>Seleccione primero la subred</translation>
    </message>
    <message>
        <source>Please select the subnet you want to delete</source>
        <translation>Seleccione la subred que desea eliminar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You try to delete the selected subnet,are you sure?</source>
        <translation>Va a eliminar la subred seleccionada, ¿está seguro?</translation>
    </message>
</context>
<context>
    <name>FloorHeatPage</name>
    <message>
        <source>Floor Heat:</source>
        <translation>Suelo radiante:</translation>
    </message>
    <message>
        <source>FH Name:</source>
        <translation>Nombre del suelo radiante:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Temperature Range Setting</source>
        <translation>Ajuste del rango de temperatura</translation>
    </message>
    <message>
        <source>Low-Limit:</source>
        <translation>Límite inferior:</translation>
    </message>
    <message>
        <source>High-Limit:</source>
        <translation>Límite superior:</translation>
    </message>
    <message>
        <source>Enable Floor Heat Page</source>
        <translation>Habilitar página de suelo radiante</translation>
    </message>
    <message>
        <source>1°C/°F</source>
        <translation>1°C/°F</translation>
    </message>
    <message>
        <source>2°C/°F</source>
        <translation>2°C/°F</translation>
    </message>
    <message>
        <source>3°C/°F</source>
        <translation>3°C/°F</translation>
    </message>
    <message>
        <source>Set Limit Tolerance Control:</source>
        <translation>Control de tolerancia del límite:</translation>
    </message>
    <message>
        <source>Floor Heat Parameters Setting</source>
        <translation>Ajuste de parámetros del suelo radiante</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externo</translation>
    </message>
    <message>
        <source>Average Of Internal And External</source>
        <translation>Media de interno y externo</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>Control Object:</source>
        <translation>Objeto de control:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Tipo de objeto:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Slave Setting</source>
        <translation>Ajuste de esclavo</translation>
    </message>
    <message>
        <source>Enable Current Slave NO</source>
        <translation>Habilitar n.º de esclavo actual</translation>
    </message>
    <message>
        <source>(If turn it on,you will lose the control of main fh!)</source>
        <translation>(Si lo activa, ¡perderá el control del suelo radiante principal!)</translation>
    </message>
    <message>
        <source>Slave NO:</source>
        <translation>N.º de esclavo:</translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation>N.º de suelo radiante:</translation>
    </message>
    <message>
        <source>Subnet ID Of Panel:</source>
        <translation>ID de subred del panel:</translation>
    </message>
    <message>
        <source>Device ID Of Panel:</source>
        <translation>ID de dispositivo del panel:</translation>
    </message>
    <message>
        <source>FH Status</source>
        <translation>Estado del suelo radiante</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Floor Heat %1</source>
        <translation>Suelo radiante %1</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation>¡Introduzca el canal!</translation>
    </message>
    <message>
        <source>Please select object type!</source>
        <translation>¡Seleccione el tipo de objeto!</translation>
    </message>
    <message>
        <source>Please select set limit tolerance control!</source>
        <translation>¡Seleccione el control de tolerancia del límite!</translation>
    </message>
    <message>
        <source>Please input fh no!</source>
        <translation>¡Introduzca el n.º de suelo radiante!</translation>
    </message>
    <message>
        <source>The floor heat name can not be empty!</source>
        <translation>¡El nombre del suelo radiante no puede estar vacío!</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>¡No se ha podido actualizar el proyecto!</translation>
    </message>
</context>
<context>
    <name>FloorHeater</name>
    <message>
        <source>Room Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
</context>
<context>
    <name>GatewayDeviceDialog</name>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>The device took the change, but the project&apos;s %1 could not be written!</source>
        <translation>El dispositivo ha aceptado el cambio, ¡pero no se han podido escribir en el proyecto los datos de %1!</translation>
    </message>
    <message>
        <source>The project&apos;s %1 %2 under number %3 was removed: the device took its number.</source>
        <translation>Se ha eliminado del proyecto %1 %2 con el número %3: el dispositivo tomó su número.</translation>
    </message>
</context>
<context>
    <name>GatewayHomepageSecurityDialog</name>
    <message>
        <source>Add To Homepage</source>
        <translation>Añadir a la página de inicio</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
    <message>
        <source>homepage sensor</source>
        <translation>sensor de la página de inicio</translation>
    </message>
</context>
<context>
    <name>GatewayLightDialog</name>
    <message>
        <source>Power Management Device</source>
        <translation>Dispositivo de gestión de energía</translation>
    </message>
    <message>
        <source>OnOff Light</source>
        <translation>Luz de encendido/apagado</translation>
    </message>
    <message>
        <source>Dimmable Light</source>
        <translation>Luz regulable</translation>
    </message>
    <message>
        <source>Color Dimmable Light</source>
        <translation>Luz de color regulable</translation>
    </message>
    <message>
        <source>Temperature Light</source>
        <translation>Luz de temperatura de color</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>The channel no has existed,please input new value!</source>
        <translation>El n.º de canal ya existe, ¡introduzca un valor nuevo!</translation>
    </message>
    <message>
        <source>Restore To Off</source>
        <translation>Restaurar a apagado</translation>
    </message>
    <message>
        <source>Restore To On</source>
        <translation>Restaurar a encendido</translation>
    </message>
    <message>
        <source>Restore To Toggle</source>
        <translation>Restaurar conmutando</translation>
    </message>
    <message>
        <source>Restore To Previous Value</source>
        <translation>Restaurar al valor anterior</translation>
    </message>
    <message>
        <source>Power On Status</source>
        <translation>Estado al encender</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>light</source>
        <translation>luz</translation>
    </message>
    <message>
        <source>Read the power on status before saving it!</source>
        <translation>¡Lea el estado al encender antes de guardarlo!</translation>
    </message>
</context>
<context>
    <name>GatewayLockDialog</name>
    <message>
        <source>{</source>
        <translation>{</translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;%1&quot;&lt;/font&gt;</source>
        <translation>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;%1&quot;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>}</source>
        <translation>}</translation>
    </message>
    <message>
        <source>Security Lock</source>
        <translation>Cerradura de seguridad</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>sensor</source>
        <translation>sensor</translation>
    </message>
</context>
<context>
    <name>GatewayTablePage</name>
    <message>
        <source>%1 Commands</source>
        <translation>Comandos %1</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Hab./deshab.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Character String</source>
        <translation>Cadena de caracteres</translation>
    </message>
    <message>
        <source>Ending Symbols</source>
        <translation>Símbolos finales</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Current %1 Command NO:</source>
        <translation>N.º de comando %1 actual:</translation>
    </message>
    <message>
        <source>Current Format:</source>
        <translation>Formato actual:</translation>
    </message>
    <message>
        <source>Corresponding %1 Commands Of Current %2 Command</source>
        <translation>Comandos %1 correspondientes al comando %2 actual</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>%1 Edit</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
    <message>
        <source>%1 Command</source>
        <translation>Comando %1</translation>
    </message>
    <message>
        <source>%1 Command NO(1~%2):</source>
        <translation>N.º de comando %1 (1~%2):</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Device Comment</source>
        <translation>Comentario del dispositivo</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Modify Address</source>
        <translation>Modificar dirección</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Seleccionar dispositivos</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Manual Programming</source>
        <translation>Programación manual</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Manual Key Program</source>
        <translation>Programación manual de teclas</translation>
    </message>
    <message>
        <source>Manual Relay Program</source>
        <translation>Programación manual de relés</translation>
    </message>
    <message>
        <source>The comment was saved, but the project could not be updated!</source>
        <translation>El comentario se ha guardado, ¡pero no se ha podido actualizar el proyecto!</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation>Añadir a la página de inicio</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate10</name>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation>Interruptor de cortina/motor Q9 antiguo</translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation>Motores con realimentación de posición</translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation>Tipo de cortina:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Device Test</source>
        <translation>Prueba del dispositivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate11</name>
    <message>
        <source>Wind Speed Unit</source>
        <translation>Unidad de velocidad del viento</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate12</name>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation>Fecha y hora del módulo de lógica</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation>(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation>Obtener hora del PC</translation>
    </message>
    <message>
        <source>Daylight Saving Date</source>
        <translation>Fechas del horario de verano</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>End Date::</source>
        <translation>Fecha de fin::</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation>Difusión de la hora</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate16</name>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please select audio player device!</source>
        <translation>¡Seleccione el dispositivo reproductor de audio!</translation>
    </message>
    <message>
        <source>Music Zone Address</source>
        <translation>Dirección de la zona de música</translation>
    </message>
    <message>
        <source>Subnet ID Of Audio Player:</source>
        <translation>ID de subred del reproductor de audio:</translation>
    </message>
    <message>
        <source>Device ID Of Audio Player:</source>
        <translation>ID de dispositivo del reproductor de audio:</translation>
    </message>
    <message>
        <source>Audio Player Device:</source>
        <translation>Dispositivo reproductor de audio:</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>N.º de zona:</translation>
    </message>
    <message>
        <source>Please input zone no!</source>
        <translation>¡Introduzca el n.º de zona!</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>The music zone address was saved, but the project could not be updated!</source>
        <translation>La dirección de la zona de música se ha guardado, ¡pero no se ha podido actualizar el proyecto!</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate19</name>
    <message>
        <source>Back Color Setting</source>
        <translation>Ajuste del color de fondo</translation>
    </message>
    <message>
        <source>Orvelia</source>
        <translation>Orvelia</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Black Light</source>
        <translation>Luz negra</translation>
    </message>
    <message>
        <source>Pharbitis Nil</source>
        <translation>Pharbitis Nil</translation>
    </message>
    <message>
        <source>Woods</source>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Main_Back_Color:</source>
        <translation>Color_fondo_principal:</translation>
    </message>
    <message>
        <source>Main_Line_Color:</source>
        <translation>Color_línea_principal:</translation>
    </message>
    <message>
        <source>Menu_Line_Color:</source>
        <translation>Color_línea_menú:</translation>
    </message>
    <message>
        <source>LED Luminance Setting</source>
        <translation>Ajuste de luminosidad de los LED</translation>
    </message>
    <message>
        <source>Please select dim lcd after!</source>
        <translation>¡Seleccione el tiempo para atenuar la LCD!</translation>
    </message>
    <message>
        <source>Please select jump after!</source>
        <translation>¡Seleccione el tiempo para saltar!</translation>
    </message>
    <message>
        <source>Please select lock screen delay time!</source>
        <translation>¡Seleccione el retardo de bloqueo de pantalla!</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation>Aire acondicionado</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>LED-Low-Limit:</source>
        <translation>Límite inferior LED:</translation>
    </message>
    <message>
        <source>LED-High-Limit:</source>
        <translation>Límite superior LED:</translation>
    </message>
    <message>
        <source>Button-Low-Limit:</source>
        <translation>Límite inferior botón:</translation>
    </message>
    <message>
        <source>Button-High-Limit:</source>
        <translation>Límite superior botón:</translation>
    </message>
    <message>
        <source>Dim LED After:</source>
        <translation>Atenuar LED tras:</translation>
    </message>
    <message>
        <source>Jump After:</source>
        <translation>Saltar tras:</translation>
    </message>
    <message>
        <source>Lock Screen Delay Time:</source>
        <translation>Retardo de bloqueo de pantalla:</translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation>Mostrar hora</translation>
    </message>
    <message>
        <source>Pages Show</source>
        <translation>Páginas visibles</translation>
    </message>
    <message>
        <source>Pages Lock</source>
        <translation>Bloqueo de páginas</translation>
    </message>
    <message>
        <source>The Firmware Version Is Too Low,It Is Recommended To Upgrade The Device!</source>
        <translation>La versión de firmware es demasiado antigua, ¡se recomienda actualizar el dispositivo!</translation>
    </message>
    <message>
        <source>Please select back color no!</source>
        <translation>¡Seleccione el n.º de color de fondo!</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate2</name>
    <message>
        <source>Working Status</source>
        <translation>Estado de funcionamiento</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>The Temperature Of The Equipment Is Too High, It Needs To Stop Working, And It Can Be Restarted After Cooling Down</source>
        <translation>La temperatura del equipo es demasiado alta; debe detenerse y podrá volver a ponerse en marcha cuando se enfríe</translation>
    </message>
    <message>
        <source>The Current Of CH %1 Too Large</source>
        <translation>Corriente del canal %1 demasiado alta</translation>
    </message>
    <message>
        <source>CH %1 Normal</source>
        <translation>Canal %1 normal</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate21</name>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate24</name>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Dim Up:</source>
        <translation>Subir regulación:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Dim Down:</source>
        <translation>Bajar regulación:</translation>
    </message>
    <message>
        <source>Dimming Mode</source>
        <translation>Modo de regulación</translation>
    </message>
    <message>
        <source>IR And Others</source>
        <translation>IR y otros</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate3</name>
    <message>
        <source>Key Configuration</source>
        <translation>Configuración de teclas</translation>
    </message>
    <message>
        <source>Area NO</source>
        <translation>N.º de zona</translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Key NO.1:</source>
        <translation>Tecla n.º 1:</translation>
    </message>
    <message>
        <source>Key NO.2:</source>
        <translation>Tecla n.º 2:</translation>
    </message>
    <message>
        <source>Please input area NO!</source>
        <translation>¡Introduzca el n.º de zona!</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate33</name>
    <message>
        <source>Accept Card Type</source>
        <translation>Tipo de tarjeta aceptada</translation>
    </message>
    <message>
        <source>Accept From Any Card</source>
        <translation>Aceptar cualquier tarjeta</translation>
    </message>
    <message>
        <source>Only Accept From Programed Card</source>
        <translation>Aceptar solo tarjetas programadas</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate34</name>
    <message>
        <source>Bell Relay Parameters</source>
        <translation>Parámetros del relé del timbre</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>Working Time(s):</source>
        <translation>Tiempo de funcionamiento (s):</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate35</name>
    <message>
        <source>Enable Manual Unlock</source>
        <translation>Habilitar desbloqueo manual</translation>
    </message>
    <message>
        <source>Enable Manual Lock</source>
        <translation>Habilitar bloqueo manual</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate36</name>
    <message>
        <source>IR Emitter Type</source>
        <translation>Tipo de emisor IR</translation>
    </message>
    <message>
        <source>Old Method</source>
        <translation>Método antiguo</translation>
    </message>
    <message>
        <source>Auto IR Method</source>
        <translation>Método IR automático</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate37</name>
    <message>
        <source>Enable Manual Unlock</source>
        <translation>Habilitar desbloqueo manual</translation>
    </message>
    <message>
        <source>Enable Manual Lock</source>
        <translation>Habilitar bloqueo manual</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate38</name>
    <message>
        <source>Data is invalid,Please check the data again!</source>
        <translation>Los datos no son válidos, ¡compruebe los datos de nuevo!</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate47</name>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Percentage:</source>
        <translation>Porcentaje:</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate5</name>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Intensity Change To 0~255</source>
        <translation>Cambiar intensidad a 0~255</translation>
    </message>
    <message>
        <source>Intenstiy Change To 0~255</source>
        <translation>Cambiar intensidad a 0~255</translation>
    </message>
    <message>
        <source>Intenstiy Change To 0~100</source>
        <translation>Cambiar intensidad a 0~100</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate50</name>
    <message>
        <source>Sensor Status</source>
        <translation>Estado del sensor</translation>
    </message>
    <message>
        <source>Temperature Sensor Type Setting</source>
        <translation>Ajuste del tipo de sensor de temperatura</translation>
    </message>
    <message>
        <source>Channel %1:</source>
        <translation>Canal %1:</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate51</name>
    <message>
        <source>KNX Actuator Control Group Address Range</source>
        <translation>Rango de direcciones de grupo de control de actuadores KNX</translation>
    </message>
    <message>
        <source>KNX Actuator Feedback Group Address Range</source>
        <translation>Rango de direcciones de grupo de realimentación de actuadores KNX</translation>
    </message>
    <message>
        <source>Kez Relays/Dimmers Address Range</source>
        <translation>Rango de direcciones de relés/reguladores Kez</translation>
    </message>
    <message>
        <source>Kez Flag/IR Address Range</source>
        <translation>Rango de direcciones de indicadores/IR Kez</translation>
    </message>
    <message>
        <source>Kez Curtain Motor Address Range</source>
        <translation>Rango de direcciones de motores de cortina Kez</translation>
    </message>
    <message>
        <source>Address Range</source>
        <translation>Rango de direcciones</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>AC Setting</source>
        <translation>Ajuste del AC</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>N.º de AC:</translation>
    </message>
    <message>
        <source>HVAC/AUTO IR</source>
        <translation>HVAC/AUTO IR</translation>
    </message>
    <message>
        <source>LEARN IR</source>
        <translation>APRENDER IR</translation>
    </message>
    <message>
        <source>Subnet ID Of Kez Target Device:</source>
        <translation>ID de subred del dispositivo Kez de destino:</translation>
    </message>
    <message>
        <source>Device ID Of Kez Target Device:</source>
        <translation>ID de dispositivo del dispositivo Kez de destino:</translation>
    </message>
    <message>
        <source>M(0~31)</source>
        <translation>M(0~31)</translation>
    </message>
    <message>
        <source>Mi(0~7)</source>
        <translation>Mi(0~7)</translation>
    </message>
    <message>
        <source>S(0~255)</source>
        <translation>S(0~255)</translation>
    </message>
    <message>
        <source>KNX Setting Temperature:</source>
        <translation>Temperatura de consigna KNX:</translation>
    </message>
    <message>
        <source>KNX Setting Mode:</source>
        <translation>Modo de consigna KNX:</translation>
    </message>
    <message>
        <source>KNX Setting Fan Speed:</source>
        <translation>Velocidad de ventilador de consigna KNX:</translation>
    </message>
    <message>
        <source>KNX Setting Fan Auto:</source>
        <translation>Ventilador automático de consigna KNX:</translation>
    </message>
    <message>
        <source>KNX Room Temperature:</source>
        <translation>Temperatura ambiente KNX:</translation>
    </message>
    <message>
        <source>KNX On/Off:</source>
        <translation>Encendido/apagado KNX:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate52</name>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>N.º de zona:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Zone Setting</source>
        <translation>Ajuste de zonas</translation>
    </message>
    <message>
        <source>Zone Type:</source>
        <translation>Tipo de zona:</translation>
    </message>
    <message>
        <source>Please select zone type!</source>
        <translation>¡Seleccione el tipo de zona!</translation>
    </message>
    <message>
        <source>Volume Setting</source>
        <translation>Ajuste de volumen</translation>
    </message>
    <message>
        <source>Volume Restore To Last Setting From Panel</source>
        <translation>Restaurar el volumen al último ajuste del panel</translation>
    </message>
    <message>
        <source>Volume Setting By Quarnet</source>
        <translation>Ajuste de volumen desde Quarnet</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate53</name>
    <message>
        <source>ASCll Control And Feedback</source>
        <translation>Control y realimentación ASCII</translation>
    </message>
    <message>
        <source>Data Transmission</source>
        <translation>Transmisión de datos</translation>
    </message>
    <message>
        <source>NUVO Music Control</source>
        <translation>Control de música NUVO</translation>
    </message>
    <message>
        <source>Stop Bit:1 Parity Bit:None</source>
        <translation>Bit de parada:1 Bit de paridad:ninguno</translation>
    </message>
    <message>
        <source>Stop Bit:1 Parity Bit:Even</source>
        <translation>Bit de parada:1 Bit de paridad:par</translation>
    </message>
    <message>
        <source>Stop Bit:1 Parity Bit:Odd</source>
        <translation>Bit de parada:1 Bit de paridad:impar</translation>
    </message>
    <message>
        <source>Stop Bit:2 Parity Bit:None</source>
        <translation>Bit de parada:2 Bit de paridad:ninguno</translation>
    </message>
    <message>
        <source>Stop Bit:2 Parity Bit:Even</source>
        <translation>Bit de parada:2 Bit de paridad:par</translation>
    </message>
    <message>
        <source>Stop Bit:2 Parity Bit:Odd</source>
        <translation>Bit de parada:2 Bit de paridad:impar</translation>
    </message>
    <message>
        <source>Please select baud rate!</source>
        <translation>¡Seleccione la velocidad en baudios!</translation>
    </message>
    <message>
        <source>Please select stop bit and parity bit!</source>
        <translation>¡Seleccione el bit de parada y el bit de paridad!</translation>
    </message>
    <message>
        <source>RS232&lt;-&gt;Kez-BUS Mode</source>
        <translation>Modo RS232&lt;-&gt;Kez-BUS</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation>¡Seleccione el modo!</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Velocidad en baudios:</translation>
    </message>
    <message>
        <source>Stop Bit And Parity Bit:</source>
        <translation>Bit de parada y bit de paridad:</translation>
    </message>
    <message>
        <source>RS232 Parameter</source>
        <translation>Parámetros RS232</translation>
    </message>
    <message>
        <source>RS485 Parameter</source>
        <translation>Parámetros RS485</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate54</name>
    <message>
        <source>Pages Setting</source>
        <translation>Ajuste de páginas</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate55</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate56</name>
    <message>
        <source>Blue LED Action When Radar Sensor</source>
        <translation>Acción del LED azul con detección del radar</translation>
    </message>
    <message>
        <source>Always Trun Off</source>
        <translation>Siempre apagado</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Presencia</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate57</name>
    <message>
        <source>Registration Platform</source>
        <translation>Plataforma de registro</translation>
    </message>
    <message>
        <source>Need to start in server mode.You need to press the PRG button on the module for 5~7 seconds to allow the new registration setting to be saved by the software.To register an account,you need to provide a registration code,which can be obtained in the network settings.</source>
        <translation>Debe iniciarse en modo servidor. Mantenga pulsado el botón PRG del módulo durante 5~7 segundos para que el software pueda guardar la nueva configuración de registro. Para registrar una cuenta necesita un código de registro, que se obtiene en la configuración de red.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrar</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate6</name>
    <message>
        <source>Network Power Supply</source>
        <translation>Alimentación de red</translation>
    </message>
    <message>
        <source>Internal Power</source>
        <translation>Alimentación interna</translation>
    </message>
    <message>
        <source>External Power</source>
        <translation>Alimentación externa</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate61</name>
    <message>
        <source>Enable Setup Of Retrigger</source>
        <translation>Activar configuración de redisparo</translation>
    </message>
    <message>
        <source>Please select enable setup of retrigger!</source>
        <translation>¡Seleccione si se activa la configuración de redisparo!</translation>
    </message>
    <message>
        <source>The target moves before succeeding in sending the control target motionless,if it doesn&apos;t require to resend the control garget motion,please turn down this function,otherwise please turn on.</source>
        <translation>Si el objetivo se mueve antes de que se haya enviado el control de objetivo inmóvil y no es necesario reenviar el control de objetivo en movimiento, desactive esta función; en caso contrario, actívela.</translation>
    </message>
    <message>
        <source>Enable Setup Of Device Local Control</source>
        <translation>Activar configuración del control local del dispositivo</translation>
    </message>
    <message>
        <source>Please select enable setup of device local control!</source>
        <translation>¡Seleccione si se activa la configuración del control local del dispositivo!</translation>
    </message>
    <message>
        <source>If need to close the sensor,available switch number 255,on-off state is close (0),open the sensor,the switch number is 255,on-off state is open (1).</source>
        <translation>Para desactivar el sensor, use el interruptor n.º 255 con estado cerrado (0); para activar el sensor, use el interruptor n.º 255 con estado abierto (1).</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate63</name>
    <message>
        <source>Relay Channels For Motor Control</source>
        <translation>Canales de relé para control de motor</translation>
    </message>
    <message>
        <source>Max.Time</source>
        <translation>Tiempo máx.</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Remote Key:</source>
        <translation>Tecla del mando:</translation>
    </message>
    <message>
        <source>Value All Off Command</source>
        <translation>Comando con todo apagado</translation>
    </message>
    <message>
        <source>Value Any On Command</source>
        <translation>Comando con alguno encendido</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate64</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate7</name>
    <message>
        <source>Paradox Univer Swtich Command</source>
        <translation>Comando de interruptor universal Paradox</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>UV NO</source>
        <translation>N.º de UV</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Vacation:</source>
        <translation>Vacaciones:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Ausente:</translation>
    </message>
    <message>
        <source>Night:</source>
        <translation>Noche:</translation>
    </message>
    <message>
        <source>Disarm:</source>
        <translation>Desarmar:</translation>
    </message>
    <message>
        <source>Burglar:</source>
        <translation>Intrusión:</translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation>Incendio:</translation>
    </message>
    <message>
        <source>Panic:</source>
        <translation>Pánico:</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate75</name>
    <message>
        <source>Restore The Card Reader To Factory Settings</source>
        <translation>Restaurar el lector de tarjetas a los valores de fábrica</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate77</name>
    <message>
        <source>On White/Off Blue</source>
        <translation>Encendido blanco/apagado azul</translation>
    </message>
    <message>
        <source>On Blue/Off White</source>
        <translation>Encendido azul/apagado blanco</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate78</name>
    <message>
        <source>Whitelist Address Information</source>
        <translation>Información de direcciones de la lista blanca</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate82</name>
    <message>
        <source>OTA Upgrade</source>
        <translation>Actualización OTA</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation>Ruta del archivo de actualización:</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>Interfaz de red</translation>
    </message>
    <message>
        <source>Server Function<byte value="xd"/>

</source>
        <translation>Función de servidor<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>By configuring the server function, you can link your system to the internet,and you can use your mobile app to control your system.You can also program your devices remotely.<byte value="xd"/>
</source>
        <translation>Configurando la función de servidor puede conectar su sistema a Internet y controlarlo con la app móvil. También puede programar sus dispositivos a distancia.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>To do that, configure the server information as the following:<byte value="xd"/>
</source>
        <translation>Para ello, configure la información del servidor como se indica:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>In server information, enable the server function by clicking on Enable, and select one Kez server from the Server IP Address List.<byte value="xd"/>
</source>
        <translation>En Información del servidor, active la función de servidor pulsando Activar y seleccione un servidor Kez de la lista de direcciones IP de servidor.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Create any 4-digitServer Password; then press Save.<byte value="xd"/>

</source>
        <translation>Cree una contraseña de servidor de 4 dígitos y pulse Guardar.<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>You need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software.<byte value="xd"/>
</source>
        <translation>Debe pulsar el botón PRG del módulo durante 7 segundos para que el software pueda guardar la nueva configuración de red.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>BIN(*.bin)</source>
        <translation>BIN(*.bin)</translation>
    </message>
    <message>
        <source>The name of the upgrade file is too long!</source>
        <translation>¡El nombre del archivo de actualización es demasiado largo!</translation>
    </message>
    <message>
        <source>Preparing to enter boot loader.</source>
        <translation>Preparando la entrada al cargador de arranque.</translation>
    </message>
    <message>
        <source>Enter boot loader timeout.</source>
        <translation>Tiempo de espera agotado al entrar en el cargador de arranque.</translation>
    </message>
    <message>
        <source>No device fetched the firmware in time: the server has stopped.</source>
        <translation>Ningún dispositivo ha descargado el firmware a tiempo: el servidor se ha detenido.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate9</name>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation>Aire acondicionado</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Pexa</source>
        <translation>Pexa</translation>
    </message>
    <message>
        <source>Barbie Girl</source>
        <translation>Barbie Girl</translation>
    </message>
    <message>
        <source>Lovely Boy</source>
        <translation>Lovely Boy</translation>
    </message>
    <message>
        <source>Woods</source>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Back Color Setting</source>
        <translation>Ajuste del color de fondo</translation>
    </message>
    <message>
        <source>Main_Back_Color:</source>
        <translation>Color_fondo_principal:</translation>
    </message>
    <message>
        <source>Main_Line_Color:</source>
        <translation>Color_línea_principal:</translation>
    </message>
    <message>
        <source>Menu_Line_Color:</source>
        <translation>Color_línea_menú:</translation>
    </message>
    <message>
        <source>Please select back color no!</source>
        <translation>¡Seleccione el n.º de color de fondo!</translation>
    </message>
    <message>
        <source>Please select dim lcd after!</source>
        <translation>¡Seleccione el tiempo para atenuar la LCD!</translation>
    </message>
    <message>
        <source>Please select jump after!</source>
        <translation>¡Seleccione el tiempo para saltar!</translation>
    </message>
    <message>
        <source>Please select lock screen delay time!</source>
        <translation>¡Seleccione el retardo de bloqueo de pantalla!</translation>
    </message>
    <message>
        <source>Please select type!</source>
        <translation>¡Seleccione el tipo!</translation>
    </message>
    <message>
        <source>LED Luminance Setting</source>
        <translation>Ajuste de luminosidad de los LED</translation>
    </message>
    <message>
        <source>Dim LED After:</source>
        <translation>Atenuar LED tras:</translation>
    </message>
    <message>
        <source>Jump After:</source>
        <translation>Saltar tras:</translation>
    </message>
    <message>
        <source>Lock Screen Delay Time:</source>
        <translation>Retardo de bloqueo de pantalla:</translation>
    </message>
    <message>
        <source>LCD-High-Limit:</source>
        <translation>Límite superior LCD:</translation>
    </message>
    <message>
        <source>LCD-Low-Limit:</source>
        <translation>Límite inferior LCD:</translation>
    </message>
    <message>
        <source>Button-High-Limit:</source>
        <translation>Límite superior botón:</translation>
    </message>
    <message>
        <source>Button-Low-Limit:</source>
        <translation>Límite inferior botón:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation>Mostrar hora</translation>
    </message>
    <message>
        <source>IR Emitter Type</source>
        <translation>Tipo de emisor IR</translation>
    </message>
    <message>
        <source>Old Method</source>
        <translation>Método antiguo</translation>
    </message>
    <message>
        <source>Auto IR Method</source>
        <translation>Método IR automático</translation>
    </message>
    <message>
        <source>Pages Setting</source>
        <translation>Ajuste de páginas</translation>
    </message>
    <message>
        <source>Lock Pages</source>
        <translation>Bloquear páginas</translation>
    </message>
    <message>
        <source>Pages Show</source>
        <translation>Páginas visibles</translation>
    </message>
</context>
<context>
    <name>HomepageListPage</name>
    <message>
        <source>BMS Information</source>
        <translation>Información BMS</translation>
    </message>
    <message>
        <source>Health Sensor Information</source>
        <translation>Información del sensor de salud</translation>
    </message>
    <message>
        <source>Light Information</source>
        <translation>Información de luces</translation>
    </message>
    <message>
        <source>Moods Information</source>
        <translation>Información de ambientes</translation>
    </message>
    <message>
        <source>Water Manager Information</source>
        <translation>Información del gestor de agua</translation>
    </message>
    <message>
        <source>Beyond the limit!</source>
        <translation>¡Se ha superado el límite!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡Error al guardar!</translation>
    </message>
    <message>
        <source>Equipment Information</source>
        <translation>Información de equipos</translation>
    </message>
    <message>
        <source>Sensor Information</source>
        <translation>Información de sensores</translation>
    </message>
    <message>
        <source>AC Information</source>
        <translation>Información de AC</translation>
    </message>
    <message>
        <source>Floor Heat Information</source>
        <translation>Información de suelo radiante</translation>
    </message>
    <message>
        <source>Appliance Information</source>
        <translation>Información de electrodomésticos</translation>
    </message>
    <message>
        <source>Motor Information</source>
        <translation>Información de motores</translation>
    </message>
    <message>
        <source>This entry is no longer here!</source>
        <translation>¡Esta entrada ya no está aquí!</translation>
    </message>
</context>
<context>
    <name>HttpServer</name>
    <message>
        <source>no clientSocket connect</source>
        <translation>no hay ningún clientSocket conectado</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>Datos no válidos.</translation>
    </message>
    <message>
        <source>Upload too large.</source>
        <translation>Archivo subido demasiado grande.</translation>
    </message>
    <message>
        <source>Failed to save the received file.</source>
        <translation>Error al guardar el archivo recibido.</translation>
    </message>
    <message>
        <source>Upload timed out.</source>
        <translation>Tiempo de espera de subida agotado.</translation>
    </message>
    <message>
        <source>Upload incomplete.</source>
        <translation>Subida incompleta.</translation>
    </message>
</context>
<context>
    <name>IPPortCBUSDlg</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>C-BUS</source>
        <translation>C-BUS</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>The number of command can not be more than 255!</source>
        <translation>¡El número de comandos no puede ser mayor que 255!</translation>
    </message>
    <message>
        <source>No commands,please add command in the first!</source>
        <translation>No hay comandos, ¡añada primero un comando!</translation>
    </message>
    <message>
        <source>Please select the command you want to edit!</source>
        <translation>¡Seleccione el comando que desea editar!</translation>
    </message>
    <message>
        <source>Select up to one item!</source>
        <translation>¡Seleccione como máximo un elemento!</translation>
    </message>
    <message>
        <source>Please select the command you want to delete!</source>
        <translation>¡Seleccione el comando que desea eliminar!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>You try to delete all commands,are you sure to continue?</source>
        <translation>Va a eliminar todos los comandos, ¿seguro que desea continuar?</translation>
    </message>
</context>
<context>
    <name>IPPortCommentDlg</name>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>IPPortEnergyMeterParameterDlg</name>
    <message>
        <source>Energy Meter Parameters</source>
        <translation>Parámetros del contador de energía</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Seleccionar dispositivos</translation>
    </message>
    <message>
        <source>Energy Meter 1</source>
        <translation>Contador de energía 1</translation>
    </message>
    <message>
        <source>Energy Meter 2</source>
        <translation>Contador de energía 2</translation>
    </message>
    <message>
        <source>Energy Meter CH NO:</source>
        <translation>N.º de canal del contador de energía:</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation>Fecha y hora del módulo de lógica</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation>(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation>Obtener hora del PC</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>System Type And Blackit Time</source>
        <translation>Tipo de sistema y tiempo de retroiluminación</translation>
    </message>
    <message>
        <source>(minutes)</source>
        <translation>(minutos)</translation>
    </message>
    <message>
        <source>(0 is always on,121 is always off)</source>
        <translation>(0 es siempre encendida, 121 es siempre apagada)</translation>
    </message>
    <message>
        <source>System Type:</source>
        <translation>Tipo de sistema:</translation>
    </message>
    <message>
        <source>Black Light Time:</source>
        <translation>Tiempo de retroiluminación:</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>Please select system type!</source>
        <translation>¡Seleccione el tipo de sistema!</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>%04d-%02d Energy Consumption (Total:%.2f KWH)</source>
        <translation>Consumo de energía %04d-%02d (total: %.2f KWH)</translation>
    </message>
</context>
<context>
    <name>IPPortRSCommandDlg</name>
    <message>
        <source>Synchronously Modify First Character String</source>
        <translation>Modificar sincronizadamente la primera cadena de caracteres</translation>
    </message>
</context>
<context>
    <name>IPPortSBUSCommandDlg</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
</context>
<context>
    <name>IPPortSBUSRSCommandDlg</name>
    <message>
        <source>Synchronously Modify Time</source>
        <translation>Modificar sincronizadamente el tiempo</translation>
    </message>
</context>
<context>
    <name>IRCodeListPage</name>
    <message>
        <source>Select a COM Port</source>
        <translation>Seleccione un puerto COM</translation>
    </message>
    <message>
        <source>Select Code</source>
        <translation>Seleccionar código</translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation>Seleccionar dispositivo:</translation>
    </message>
    <message>
        <source>Select Code:</source>
        <translation>Seleccionar código:</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Configuración de dispositivos</translation>
    </message>
    <message>
        <source>Delete Code</source>
        <translation>Eliminar código</translation>
    </message>
    <message>
        <source>Edit Code Comment</source>
        <translation>Editar comentario del código</translation>
    </message>
    <message>
        <source>Current Code In The Current Device</source>
        <translation>Códigos del dispositivo actual</translation>
    </message>
    <message>
        <source>Test Code</source>
        <translation>Probar código</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>¡Seleccione el dispositivo!</translation>
    </message>
    <message>
        <source>Please select code!</source>
        <translation>¡Seleccione el código!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Are you sure to delete current code?</source>
        <translation>¿Seguro que desea eliminar el código actual?</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>IREmitterAutoDlg</name>
    <message>
        <source>Auto IR Code</source>
        <translation>Código IR automático</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Secuencia:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Auto Send IR Code</source>
        <translation>Enviar código IR automáticamente</translation>
    </message>
    <message>
        <source>Save IR Code</source>
        <translation>Guardar código IR</translation>
    </message>
    <message>
        <source>Previous IR Code</source>
        <translation>Código IR anterior</translation>
    </message>
    <message>
        <source>Next IR Code</source>
        <translation>Código IR siguiente</translation>
    </message>
    <message>
        <source>Test IR Code</source>
        <translation>Probar código IR</translation>
    </message>
    <message>
        <source>Check if volume decrease.</source>
        <translation>Compruebe si el volumen baja.</translation>
    </message>
    <message>
        <source>Check if volume increase.</source>
        <translation>Compruebe si el volumen sube.</translation>
    </message>
    <message>
        <source>Check if DVD turned on.</source>
        <translation>Compruebe si el DVD se ha encendido.</translation>
    </message>
    <message>
        <source>Check if PJT turned off.</source>
        <translation>Compruebe si el proyector se ha apagado.</translation>
    </message>
    <message>
        <source>Check if AC turned on.</source>
        <translation>Compruebe si el AC se ha encendido.</translation>
    </message>
    <message>
        <source>Invalid sequence no,please input again!</source>
        <translation>N.º de secuencia no válido, ¡vuelva a introducirlo!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Failed To Send IR Code!</source>
        <translation>¡Error al enviar el código IR!</translation>
    </message>
    <message>
        <source>Failed To Save IR Code!</source>
        <translation>¡Error al guardar el código IR!</translation>
    </message>
</context>
<context>
    <name>IREmitterCodeCommentDlg</name>
    <message>
        <source>Current Device:</source>
        <translation>Dispositivo actual:</translation>
    </message>
    <message>
        <source>Code Comment:</source>
        <translation>Comentario del código:</translation>
    </message>
    <message>
        <source>Code Comment</source>
        <translation>Comentario del código</translation>
    </message>
    <message>
        <source>Code comment can not be empty!</source>
        <translation>¡El comentario del código no puede estar vacío!</translation>
    </message>
    <message>
        <source>The code comment has existed!</source>
        <translation>¡El comentario del código ya existe!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>IREmitterCommentDlg</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Current IR NO:</source>
        <translation>N.º de IR actual:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
</context>
<context>
    <name>IREmitterDataBackupDlg</name>
    <message>
        <source>Data Backup</source>
        <translation>Copia de seguridad de datos</translation>
    </message>
    <message>
        <source>Data Backup Of IR Learner</source>
        <translation>Copia de seguridad de datos del aprendedor IR</translation>
    </message>
    <message>
        <source>Save As File Path:</source>
        <translation>Ruta del archivo de destino:</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Backup Files(*.dat)</source>
        <translation>Archivos de copia de seguridad(*.dat)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>IREmitterDataRestoreDlg</name>
    <message>
        <source>Data Restore</source>
        <translation>Restauración de datos</translation>
    </message>
    <message>
        <source>Data Restore Of IR Learner</source>
        <translation>Restauración de datos del aprendedor IR</translation>
    </message>
    <message>
        <source>Select File Path:</source>
        <translation>Seleccionar ruta del archivo:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Restore Files(*.dat)</source>
        <translation>Archivos de restauración(*.dat)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>These lines of the file cannot be read: %1</source>
        <translation>No se pueden leer estas líneas del archivo: %1</translation>
    </message>
</context>
<context>
    <name>IREmitterDeviceSetupDlg</name>
    <message>
        <source>Device Setup</source>
        <translation>Configuración de dispositivos</translation>
    </message>
    <message>
        <source>Devlice List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
    <message>
        <source>The comment has existed!</source>
        <translation>¡El comentario ya existe!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Please select item you want to modify!</source>
        <translation>¡Seleccione el elemento que desea modificar!</translation>
    </message>
    <message>
        <source>Please select item you want to delete!</source>
        <translation>¡Seleccione el elemento que desea eliminar!</translation>
    </message>
</context>
<context>
    <name>IREmitterMainPlatform</name>
    <message>
        <source>IR Learner</source>
        <translation>Aprendedor IR</translation>
    </message>
    <message>
        <source>Infrared Tried Code</source>
        <translation>Prueba de códigos infrarrojos</translation>
    </message>
    <message>
        <source>Data Backup And Restore</source>
        <translation>Copia de seguridad y restauración de datos</translation>
    </message>
</context>
<context>
    <name>IREmitterPage1</name>
    <message>
        <source>Status Of Learning Code</source>
        <translation>Estado del aprendizaje del código</translation>
    </message>
    <message>
        <source>Ready For Getting Data</source>
        <translation>Listo para obtener datos</translation>
    </message>
    <message>
        <source>Try The Button</source>
        <translation>Probar el botón</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Step 1 Select a COM Port</source>
        <translation>Paso 1 Seleccione un puerto COM</translation>
    </message>
    <message>
        <source>Step 2 Ready For Learning The Code</source>
        <translation>Paso 2 Preparar el aprendizaje del código</translation>
    </message>
    <message>
        <source>Ready For Learning The Code</source>
        <translation>Preparar el aprendizaje del código</translation>
    </message>
    <message>
        <source>Step 3 Learning The Code</source>
        <translation>Paso 3 Aprender el código</translation>
    </message>
    <message>
        <source>Clear/Stop</source>
        <translation>Borrar/parar</translation>
    </message>
    <message>
        <source>Step 4 Test Learning Result</source>
        <translation>Paso 4 Probar el resultado del aprendizaje</translation>
    </message>
    <message>
        <source>Step 5 Upload The Learning Code To The Database</source>
        <translation>Paso 5 Subir el código aprendido a la base de datos</translation>
    </message>
    <message>
        <source>Device Setup...</source>
        <translation>Configuración de dispositivos...</translation>
    </message>
    <message>
        <source>Upload To The Database</source>
        <translation>Subir a la base de datos</translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation>Seleccionar dispositivo:</translation>
    </message>
    <message>
        <source>Comment Of Current:</source>
        <translation>Comentario actual:</translation>
    </message>
    <message>
        <source>Please Learn IR Code!</source>
        <translation>¡Aprenda el código IR!</translation>
    </message>
    <message>
        <source>Failed To Try The Button!</source>
        <translation>¡Error al probar el botón!</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>¡Seleccione el dispositivo!</translation>
    </message>
    <message>
        <source>Comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The comment has existed,do you want to cover it?</source>
        <translation>El comentario ya existe, ¿desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Failed To Ready For Learning The Code!</source>
        <translation>¡Error al preparar el aprendizaje del código!</translation>
    </message>
</context>
<context>
    <name>IREmitterPage2</name>
    <message>
        <source>Code context can not be empty!</source>
        <translation>¡El contenido del código no puede estar vacío!</translation>
    </message>
    <message>
        <source>Failed To Test The Code!</source>
        <translation>¡Error al probar el código!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>IREmitterPage3</name>
    <message>
        <source>Data Backup</source>
        <translation>Copia de seguridad de datos</translation>
    </message>
    <message>
        <source>Data Restore</source>
        <translation>Restauración de datos</translation>
    </message>
</context>
<context>
    <name>IREmitterPageBase</name>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Input IR NO From:</source>
        <translation>Introducir n.º de IR desde:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>IR Information</source>
        <translation>Información de IR</translation>
    </message>
    <message>
        <source>IR NO.</source>
        <translation>N.º de IR</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Current IR Information</source>
        <translation>Información del IR actual</translation>
    </message>
    <message>
        <source>Current IR NO:</source>
        <translation>N.º de IR actual:</translation>
    </message>
    <message>
        <source>Total QTY For Enable IR:</source>
        <translation>Cantidad total de IR habilitados:</translation>
    </message>
    <message>
        <source>Total QTY For Disable IR:</source>
        <translation>Cantidad total de IR deshabilitados:</translation>
    </message>
    <message>
        <source>Current Free Space:</source>
        <translation>Espacio libre actual:</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>Delete Current IR</source>
        <translation>Eliminar IR actual</translation>
    </message>
    <message>
        <source>Delete All IR</source>
        <translation>Eliminar todos los IR</translation>
    </message>
    <message>
        <source>Upload Code To Current IR NO</source>
        <translation>Subir código al n.º de IR actual</translation>
    </message>
    <message>
        <source>Learn IR</source>
        <translation>Aprender IR</translation>
    </message>
    <message>
        <source>Upload Code</source>
        <translation>Subir código</translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation>Seleccionar dispositivo:</translation>
    </message>
    <message>
        <source>Select Code:</source>
        <translation>Seleccionar código:</translation>
    </message>
    <message>
        <source>Send IR Now</source>
        <translation>Enviar IR ahora</translation>
    </message>
    <message>
        <source>Test IR Code You Have Download</source>
        <translation>Probar el código IR descargado</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Please select code!</source>
        <translation>¡Seleccione el código!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The ir is disable,can not be deleted!</source>
        <translation>El IR está deshabilitado, ¡no se puede eliminar!</translation>
    </message>
    <message>
        <source>Are you sure to delete the ir code?</source>
        <translation>¿Seguro que desea eliminar el código IR?</translation>
    </message>
    <message>
        <source>Are you sure to delete all ir code?</source>
        <translation>¿Seguro que desea eliminar todos los códigos IR?</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>¡Seleccione el dispositivo!</translation>
    </message>
    <message>
        <source>The status of current button is not available!</source>
        <translation>¡El estado del botón actual no está disponible!</translation>
    </message>
    <message>
        <source>The status of current button is not available,so the comment can not be modified!</source>
        <translation>El estado del botón actual no está disponible, ¡por lo que no se puede modificar el comentario!</translation>
    </message>
</context>
<context>
    <name>IREmitterTemplate1</name>
    <message>
        <source>AC Target</source>
        <translation>AC de destino</translation>
    </message>
    <message>
        <source>Auto IR Code</source>
        <translation>Código IR automático</translation>
    </message>
    <message>
        <source>Patch A</source>
        <translation>Asignación A</translation>
    </message>
    <message>
        <source>Patch B</source>
        <translation>Asignación B</translation>
    </message>
</context>
<context>
    <name>IconSelectDlg</name>
    <message>
        <source>Icon Select</source>
        <translation>Seleccionar icono</translation>
    </message>
</context>
<context>
    <name>ImageGalleryDlg</name>
    <message>
        <source>Gallery</source>
        <translation>Galería</translation>
    </message>
    <message>
        <source>:/myImages/gif/icon_collect/000.gif</source>
        <translation>:/myImages/gif/icon_collect/000.gif</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.png *.gif *.jpg)</source>
        <translation>Archivos de imagen(*.bmp *.png *.gif *.jpg)</translation>
    </message>
    <message>
        <source>Pixel of image must be %1X%2 in the lighting icon mode!</source>
        <translation>¡La imagen debe tener %1X%2 píxeles en el modo de icono de iluminación!</translation>
    </message>
</context>
<context>
    <name>ImageSettingPage</name>
    <message>
        <source>Image Setting(Pixel:48 X 48)</source>
        <translation>Ajuste de imagen (píxeles: 48 X 48)</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Ajuste de imagen</translation>
    </message>
    <message>
        <source>Lighting1</source>
        <translation>Iluminación1</translation>
    </message>
    <message>
        <source>Lighting2</source>
        <translation>Iluminación2</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Ambientes</translation>
    </message>
    <message>
        <source>Lighting Icon(Pixel:64 X 64)</source>
        <translation>Icono de iluminación (píxeles: 64 X 64)</translation>
    </message>
    <message>
        <source>Comment Picture(Pixel:192 X 64)</source>
        <translation>Imagen de comentario (píxeles: 192 X 64)</translation>
    </message>
    <message>
        <source>Lighting Icon(Pixel:75 X 75)</source>
        <translation>Icono de iluminación (píxeles: 75 X 75)</translation>
    </message>
    <message>
        <source>Comment Picture(Pixel:160 X 40)</source>
        <translation>Imagen de comentario (píxeles: 160 X 40)</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Failed to save!</source>
        <translation>¡Error al guardar!</translation>
    </message>
    <message>
        <source>This entry was changed elsewhere since it was opened: nothing was saved.</source>
        <translation>Esta entrada se cambió en otro lugar desde que se abrió: no se guardó nada.</translation>
    </message>
</context>
<context>
    <name>InstantaneousRainfallItem</name>
    <message>
        <source>The instantaneous rainFall has been changed!</source>
        <translation>¡Se ha cambiado la lluvia instantánea!</translation>
    </message>
    <message>
        <source>Instantaneous Rainfall</source>
        <translation>Lluvia instantánea</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
</context>
<context>
    <name>IrLearnerPort</name>
    <message>
        <source>Rescan</source>
        <translation>Volver a escanear</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>Puerto COM:</translation>
    </message>
    <message>
        <source>Please select COM port!</source>
        <translation>¡Seleccione el puerto COM!</translation>
    </message>
    <message>
        <source>Failed to init COM port!</source>
        <translation>¡Error al inicializar el puerto COM!</translation>
    </message>
</context>
<context>
    <name>IrLibraryFileDlg</name>
    <message>
        <source>Devlice List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>IrReadyCodeProject</name>
    <message>
        <source>The %1 of %2-%3</source>
        <translation>El %1 de %2-%3</translation>
    </message>
    <message>
        <source>The remote control of %1</source>
        <translation>El control remoto de %1</translation>
    </message>
</context>
<context>
    <name>JoinWindowBlock</name>
    <message>
        <source>Open Join Window</source>
        <translation>Abrir ventana de unión</translation>
    </message>
    <message>
        <source>Close Join Window</source>
        <translation>Cerrar ventana de unión</translation>
    </message>
</context>
<context>
    <name>KeyPage</name>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation>N.º de tecla</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doble pulsación</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Current Key NO:</source>
        <translation>N.º de tecla actual:</translation>
    </message>
    <message>
        <source>Current Mode:</source>
        <translation>Modo actual:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Input Command NO From:</source>
        <translation>Introducir n.º de comando desde:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Commands Of Current Key</source>
        <translation>Comandos de la tecla actual</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation>Ajuste de teclas</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Mode Linking</source>
        <translation>Vinculación de modos</translation>
    </message>
    <message>
        <source>Dimming And LED</source>
        <translation>Regulación y LED</translation>
    </message>
    <message>
        <source>IR And Others</source>
        <translation>IR y otros</translation>
    </message>
    <message>
        <source>Invalid Mode,Please modify the mode!</source>
        <translation>Modo no válido, ¡modifique el modo!</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Actualizar (borrar datos del búfer y volver a leer los datos del dispositivo)</translation>
    </message>
    <message>
        <source>&amp;Copy Current Button Config</source>
        <translation>&amp;Copiar configuración del botón actual</translation>
    </message>
    <message>
        <source>&amp;Paste Button Config</source>
        <translation>&amp;Pegar configuración del botón</translation>
    </message>
    <message>
        <source>Please select the item you want to copy!</source>
        <translation>¡Seleccione el elemento que desea copiar!</translation>
    </message>
    <message>
        <source>Object button should be different from source button!</source>
        <translation>¡El botón de destino debe ser distinto del botón de origen!</translation>
    </message>
    <message>
        <source>Paste button will change current button config.are you sure you like to paste and replace?(copied button %1, Pasted button %2, start function no.%3,end function no.%4)</source>
        <translation>Al pegar se cambiará la configuración del botón actual. ¿Seguro que desea pegar y reemplazar? (botón copiado %1, botón pegado %2, n.º de función inicial %3, n.º de función final %4)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
</context>
<context>
    <name>KezCurtainDlg</name>
    <message>
        <source>Curtain</source>
        <translation>Cortina</translation>
    </message>
    <message>
        <source>Curtain NO:</source>
        <translation>N.º de cortina:</translation>
    </message>
    <message>
        <source>The curtain no has existed,please input new value!</source>
        <translation>El n.º de cortina ya existe, ¡introduzca un valor nuevo!</translation>
    </message>
    <message>
        <source>Curtain Mode</source>
        <translation>Modo de cortina</translation>
    </message>
    <message>
        <source>RunMode:</source>
        <translation>Modo de marcha:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>CalibrateMode:</source>
        <translation>Modo de calibración:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>WorkMode:</source>
        <translation>Modo de trabajo:</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>LEDMode:</source>
        <translation>Modo LED:</translation>
    </message>
    <message>
        <source>No display</source>
        <translation>Sin indicación</translation>
    </message>
    <message>
        <source>Display according to the status</source>
        <translation>Indicar según el estado</translation>
    </message>
    <message>
        <source>Curtain Level</source>
        <translation>Nivel de cortina</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>cortina</translation>
    </message>
</context>
<context>
    <name>KezEnvironmentDlg</name>
    <message>
        <source>Environment Device</source>
        <translation>Dispositivo de entorno</translation>
    </message>
    <message>
        <source>Environment NO:</source>
        <translation>N.º de entorno:</translation>
    </message>
    <message>
        <source>The environment no has existed,please input new value!</source>
        <translation>El n.º de entorno ya existe, ¡introduzca un valor nuevo!</translation>
    </message>
</context>
<context>
    <name>KezMessageBox</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>KezQuarnet</name>
    <message>
        <source>:/myImages/jpg/model/unknown.jpg</source>
        <translation>:/myImages/jpg/model/unknown.jpg</translation>
    </message>
    <message>
        <source>:/myImages/png/logo.png</source>
        <translation>:/myImages/png/logo.png</translation>
    </message>
    <message>
        <source>:/myImages/icons/logo.ico</source>
        <translation>:/myImages/icons/logo.ico</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Dirección</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Backup&amp;&amp;Restore</source>
        <translation>&amp;Copia de seguridad &amp;&amp; restauración</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Actualización</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Dododazuv</source>
        <translation>&amp;Dododazuv</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>:/myImages/icons/search.ico</source>
        <translation>:/myImages/icons/search.ico</translation>
    </message>
    <message>
        <source>&amp;Search Device</source>
        <translation>&amp;Buscar dispositivos</translation>
    </message>
    <message>
        <source>:/myImages/icons/cancel.ico</source>
        <translation>:/myImages/icons/cancel.ico</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices</source>
        <translation>Eliminar dispositivos &amp;seleccionados</translation>
    </message>
    <message>
        <source>Total Devices: 0</source>
        <translation>Total de dispositivos: 0</translation>
    </message>
    <message>
        <source>Current IP: 127.0.0.1</source>
        <translation>IP actual: 127.0.0.1</translation>
    </message>
    <message>
        <source>Best Viewed At 1920*1080 Resolution</source>
        <translation>Se visualiza mejor con una resolución de 1920*1080</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation>Subred</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Current IP</source>
        <translation>IP actual</translation>
    </message>
    <message>
        <source>:/myImages/icons/green.ico</source>
        <translation>:/myImages/icons/green.ico</translation>
    </message>
    <message>
        <source>:/myImages/icons/red.ico</source>
        <translation>:/myImages/icons/red.ico</translation>
    </message>
    <message>
        <source>No Devices!</source>
        <translation>¡No hay dispositivos!</translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Excel Files(*.xlsx *.xls)</source>
        <translation>Archivos Excel(*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Need to restart,are you sure?</source>
        <translation>Es necesario reiniciar, ¿está seguro?</translation>
    </message>
    <message>
        <source>No devices to be deleted!</source>
        <translation>¡No hay dispositivos que eliminar!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You try to delete all devices,are you sure?</source>
        <translation>Va a eliminar todos los dispositivos, ¿está seguro?</translation>
    </message>
    <message>
        <source>Total Devices: %1</source>
        <translation>Total de dispositivos: %1</translation>
    </message>
    <message>
        <source>Please select devices firstly!</source>
        <translation>¡Seleccione primero los dispositivos!</translation>
    </message>
    <message>
        <source>You try to delete the selected devices,are you sure?</source>
        <translation>Va a eliminar los dispositivos seleccionados, ¿está seguro?</translation>
    </message>
    <message>
        <source>Please operate the device one by one!</source>
        <translation>¡Opere los dispositivos de uno en uno!</translation>
    </message>
    <message>
        <source>Format To Factory Settings (Time Out)!</source>
        <translation>¡Tiempo de espera agotado al restablecer los valores de fábrica!</translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation>¡Tiempo de espera agotado al reiniciar el dispositivo!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Failed To Format To Factory Settings!</source>
        <translation>¡Error al restablecer los valores de fábrica!</translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation>¡Error al reiniciar el dispositivo!</translation>
    </message>
    <message>
        <source>:/myImages/png/zigbee/zigbee_online.png</source>
        <translation>:/myImages/png/zigbee/zigbee_online.png</translation>
    </message>
    <message>
        <source>:/myImages/png/zigbee/zigbee_offline.png</source>
        <translation>:/myImages/png/zigbee/zigbee_offline.png</translation>
    </message>
    <message>
        <source>:/myImages/icons/ok.ico</source>
        <translation>:/myImages/icons/ok.ico</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Total de dispositivos</translation>
    </message>
    <message>
        <source>:/myImages/jpg/model/</source>
        <translation>:/myImages/jpg/model/</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Kez Configuration Software(New Project)</source>
        <translation>Software de configuración Kez (nuevo proyecto)</translation>
    </message>
    <message>
        <source>Failed to save the current project!</source>
        <translation>¡Error al guardar el proyecto actual!</translation>
    </message>
    <message>
        <source>The current project will be closed,a new project will be created,do you want to save your changes to current project?</source>
        <translation>Se cerrará el proyecto actual y se creará uno nuevo. ¿Desea guardar los cambios del proyecto actual?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>DB3(*.db3)</source>
        <translation>DB3(*.db3)</translation>
    </message>
    <message>
        <source>The project file is invalid!</source>
        <translation>¡El archivo de proyecto no es válido!</translation>
    </message>
    <message>
        <source>Failed to save the project!</source>
        <translation>¡Error al guardar el proyecto!</translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation>¡El nombre del proyecto no es válido!</translation>
    </message>
    <message>
        <source>The project name has been used,do you want to replace it?</source>
        <translation>El nombre del proyecto ya se está usando, ¿desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Failed to open the project!</source>
        <translation>¡Error al abrir el proyecto!</translation>
    </message>
    <message>
        <source>&amp;Project Config</source>
        <translation>&amp;Configuración del proyecto</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nuevo proyecto</translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation>&amp;Abrir proyecto</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Guardar proyecto</translation>
    </message>
    <message>
        <source>&amp;Save Project As</source>
        <translation>Guardar proyecto &amp;como</translation>
    </message>
    <message>
        <source>&amp;Close Project</source>
        <translation>&amp;Cerrar proyecto</translation>
    </message>
    <message>
        <source>&amp;Software Subnet...</source>
        <translation>&amp;Subred del software...</translation>
    </message>
    <message>
        <source>&amp;Manage Device Address</source>
        <translation>&amp;Gestionar direcciones de dispositivos</translation>
    </message>
    <message>
        <source>&amp;Delete All</source>
        <translation>Eliminar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Device Backup</source>
        <translation>&amp;Copia de seguridad del dispositivo</translation>
    </message>
    <message>
        <source>&amp;Device Restore</source>
        <translation>&amp;Restaurar dispositivo</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminada</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>&amp;Personalizar</translation>
    </message>
    <message>
        <source>&amp;Command Test For Dododazuv</source>
        <translation>&amp;Prueba de comandos para Dododazuv</translation>
    </message>
    <message>
        <source>&amp;About Kez Configuration Software</source>
        <translation>&amp;Acerca del software de configuración Kez</translation>
    </message>
    <message>
        <source>&amp;Export Excel</source>
        <translation>Exportar a &amp;Excel</translation>
    </message>
    <message>
        <source>The current project will be closed,do you want to save your changes to current project?</source>
        <translation>Se cerrará el proyecto actual. ¿Desea guardar los cambios del proyecto actual?</translation>
    </message>
    <message>
        <source>The project is being changed: open the device window once it has!</source>
        <translation>El proyecto se está cambiando: ¡abra la ventana del dispositivo cuando haya terminado!</translation>
    </message>
    <message>
        <source>Waiting for the device windows&apos; saves to end!</source>
        <translation>¡Esperando a que terminen los guardados de las ventanas de dispositivos!</translation>
    </message>
    <message>
        <source>The window of %1 stays open after its save failed: close it, then try again!</source>
        <translation>La ventana de %1 sigue abierta porque su guardado falló: ¡ciérrela y vuelva a intentarlo!</translation>
    </message>
</context>
<context>
    <name>KezSceneSwitchDlg</name>
    <message>
        <source>Scene Switch Device</source>
        <translation>Dispositivo de interruptor de escenas</translation>
    </message>
    <message>
        <source>Key NO:</source>
        <translation>N.º de tecla:</translation>
    </message>
    <message>
        <source>The key no has existed,please input new value!</source>
        <translation>El n.º de tecla ya existe, ¡introduzca un valor nuevo!</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>On/Off Status Reverse</source>
        <translation>Invertir estado de encendido/apagado</translation>
    </message>
</context>
<context>
    <name>KezSecurityAlarmDlg</name>
    <message>
        <source>Siren</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Audible And Visual Alarms</source>
        <translation>Alarmas acústicas y visuales</translation>
    </message>
    <message>
        <source>Flasher:</source>
        <translation>Flash:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Detener prueba</translation>
    </message>
    <message>
        <source>Burglar Test</source>
        <translation>Prueba de intrusión</translation>
    </message>
    <message>
        <source>Fire Test</source>
        <translation>Prueba de incendio</translation>
    </message>
    <message>
        <source>Emergency Test</source>
        <translation>Prueba de emergencia</translation>
    </message>
    <message>
        <source>Arming Test</source>
        <translation>Prueba de armado</translation>
    </message>
    <message>
        <source>Disarming Test</source>
        <translation>Prueba de desarmado</translation>
    </message>
</context>
<context>
    <name>KezSecurityDlg</name>
    <message>
        <source>Security Device</source>
        <translation>Dispositivo de seguridad</translation>
    </message>
</context>
<context>
    <name>KezSecurityLockDlg</name>
    <message>
        <source>Read the basic state</source>
        <translation>Leer el estado básico</translation>
    </message>
    <message>
        <source>Read the log</source>
        <translation>Leer el registro</translation>
    </message>
    <message>
        <source>Remote unlocking</source>
        <translation>Desbloqueo remoto</translation>
    </message>
    <message>
        <source>Set the language</source>
        <translation>Ajustar el idioma</translation>
    </message>
    <message>
        <source>Set the autoRelockTime</source>
        <translation>Ajustar el tiempo de rebloqueo automático</translation>
    </message>
    <message>
        <source>Set the volume</source>
        <translation>Ajustar el volumen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>(The password can be empty,but it depends on the specific lock.)</source>
        <translation>(La contraseña puede estar vacía, pero depende de la cerradura concreta.)</translation>
    </message>
    <message>
        <source>LogIndex</source>
        <translation>Índice de registro</translation>
    </message>
    <message>
        <source>LogIndex(0~65535):</source>
        <translation>Índice de registro (0~65535):</translation>
    </message>
    <message>
        <source>(0~65534:returns a specific log;65535:returns all logs)</source>
        <translation>(0~65534: devuelve un registro concreto; 65535: devuelve todos los registros)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>AutoRelockTime</source>
        <translation>Tiempo de rebloqueo automático</translation>
    </message>
    <message>
        <source>AutoRelockTime:</source>
        <translation>Tiempo de rebloqueo automático:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Other Volume(1~255)</source>
        <translation>Otro volumen (1~255)</translation>
    </message>
    <message>
        <source>(For other volume,the value range depends on the specific lock.)</source>
        <translation>(Para otro volumen, el rango de valores depende de la cerradura concreta.)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>The password is too long (at most %1 bytes)!</source>
        <translation>¡La contraseña es demasiado larga (%1 bytes como máximo)!</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>ActuatorEnabled</source>
        <translation>Actuador habilitado</translation>
    </message>
    <message>
        <source>DoorState</source>
        <translation>Estado de la puerta</translation>
    </message>
    <message>
        <source>LockVersion</source>
        <translation>Versión de la cerradura</translation>
    </message>
    <message>
        <source>SoundVolume</source>
        <translation>Volumen de sonido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>EventType</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>EventCode</source>
        <translation>Código de evento</translation>
    </message>
    <message>
        <source>KeyType</source>
        <translation>Tipo de llave</translation>
    </message>
    <message>
        <source>KeyId</source>
        <translation>ID de llave</translation>
    </message>
    <message>
        <source>please select the language you want to set!</source>
        <translation>¡Seleccione el idioma que desea ajustar!</translation>
    </message>
</context>
<context>
    <name>KezSecurityLockHarvaneDlg</name>
    <message>
        <source>Keep the value during execution,not sending it for now!</source>
        <translation>Se mantiene el valor durante la ejecución, ¡no se envía por ahora!</translation>
    </message>
    <message>
        <source>Execution generally failed!</source>
        <translation>¡Error general de ejecución!</translation>
    </message>
    <message>
        <source>Target does not exist!</source>
        <translation>¡El destino no existe!</translation>
    </message>
    <message>
        <source>Not enough space!</source>
        <translation>¡No hay espacio suficiente!</translation>
    </message>
    <message>
        <source>Business parameter error!</source>
        <translation>¡Error en los parámetros de la operación!</translation>
    </message>
    <message>
        <source>Waiting for execution result timed out!</source>
        <translation>¡Tiempo de espera agotado esperando el resultado de la ejecución!</translation>
    </message>
    <message>
        <source>Device is busy!</source>
        <translation>¡El dispositivo está ocupado!</translation>
    </message>
    <message>
        <source>Duplicate credentials or conflicting parameters!</source>
        <translation>¡Credenciales duplicadas o parámetros en conflicto!</translation>
    </message>
    <message>
        <source>Read the lock state</source>
        <translation>Leer el estado de la cerradura</translation>
    </message>
    <message>
        <source>Remote unlocking</source>
        <translation>Desbloqueo remoto</translation>
    </message>
    <message>
        <source>Remote locking</source>
        <translation>Bloqueo remoto</translation>
    </message>
    <message>
        <source>Add the key</source>
        <translation>Añadir la llave</translation>
    </message>
    <message>
        <source>Remove the key</source>
        <translation>Quitar la llave</translation>
    </message>
    <message>
        <source>Clear all keys</source>
        <translation>Borrar todas las llaves</translation>
    </message>
    <message>
        <source>Freeze the key</source>
        <translation>Suspender la llave</translation>
    </message>
    <message>
        <source>Thaw the key</source>
        <translation>Reactivar la llave</translation>
    </message>
    <message>
        <source>Read the battery level</source>
        <translation>Leer el nivel de batería</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Llave</translation>
    </message>
    <message>
        <source>KeyId</source>
        <translation>ID de llave</translation>
    </message>
    <message>
        <source>KeyId:</source>
        <translation>ID de llave:</translation>
    </message>
    <message>
        <source>Credential Type</source>
        <translation>Tipo de credencial</translation>
    </message>
    <message>
        <source>Permanent Password</source>
        <translation>Contraseña permanente</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Contraseña de un solo uso</translation>
    </message>
    <message>
        <source>Periodic Password</source>
        <translation>Contraseña periódica</translation>
    </message>
    <message>
        <source>IC Card</source>
        <translation>Tarjeta IC</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Huella dactilar</translation>
    </message>
    <message>
        <source>Credential Type:</source>
        <translation>Tipo de credencial:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>CardNO</source>
        <translation>N.º de tarjeta</translation>
    </message>
    <message>
        <source>CardNO:</source>
        <translation>N.º de tarjeta:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>StartTime:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Fingerprint entry isn&apos;t supported remotely!</source>
        <translation>¡No se admite el registro de huellas dactilares de forma remota!</translation>
    </message>
    <message>
        <source>Please input a valid key id(1~65534)!</source>
        <translation>¡Introduzca un ID de llave válido (1~65534)!</translation>
    </message>
    <message>
        <source>Please input a valid card no(8 characters)!</source>
        <translation>¡Introduzca un n.º de tarjeta válido (8 caracteres)!</translation>
    </message>
    <message>
        <source>Please input a valid password(6~10 characters)!</source>
        <translation>¡Introduzca una contraseña válida (6~10 caracteres)!</translation>
    </message>
    <message>
        <source>LockState</source>
        <translation>Estado de la cerradura</translation>
    </message>
    <message>
        <source>BatteryPercentage</source>
        <translation>Porcentaje de batería</translation>
    </message>
</context>
<context>
    <name>KezSecuritySensorDlg</name>
    <message>
        <source>Security Sensor</source>
        <translation>Sensor de seguridad</translation>
    </message>
    <message>
        <source>Security Setting</source>
        <translation>Ajuste de seguridad</translation>
    </message>
    <message>
        <source>Security Limit</source>
        <translation>Límite de seguridad</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Límite de tiempo:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Count Limit:</source>
        <translation>Límite de recuento:</translation>
    </message>
</context>
<context>
    <name>KezTemperatureAirConditionerDlg</name>
    <message>
        <source>AirConditioner</source>
        <translation>Aire acondicionado</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>N.º de AC:</translation>
    </message>
    <message>
        <source>The ac no has existed,please input new value!</source>
        <translation>El n.º de AC ya existe, ¡introduzca un valor nuevo!</translation>
    </message>
    <message>
        <source>Temperature Type</source>
        <translation>Tipo de temperatura</translation>
    </message>
    <message>
        <source>Temperature Type:</source>
        <translation>Tipo de temperatura:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>AirConditioner Control</source>
        <translation>Control del aire acondicionado</translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation>Velocidad del VENTILADOR:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>VENTILADOR</translation>
    </message>
    <message>
        <source>Temperature Range</source>
        <translation>Rango de temperatura</translation>
    </message>
    <message>
        <source>Cool Range</source>
        <translation>Rango de frío</translation>
    </message>
    <message>
        <source>Heat Range</source>
        <translation>Rango de calor</translation>
    </message>
    <message>
        <source>Auto Range</source>
        <translation>Rango automático</translation>
    </message>
    <message>
        <source>Low-Limit:</source>
        <translation>Límite inferior:</translation>
    </message>
    <message>
        <source>High-Limit:</source>
        <translation>Límite superior:</translation>
    </message>
    <message>
        <source>AC Status</source>
        <translation>Estado del AC</translation>
    </message>
    <message>
        <source>Please select temperature type!</source>
        <translation>¡Seleccione el tipo de temperatura!</translation>
    </message>
    <message>
        <source>Read the AirConditioner Control Setting before saving it!</source>
        <translation>¡Lea el ajuste de control del aire acondicionado antes de guardarlo!</translation>
    </message>
    <message>
        <source>Read the Temperature Range Value before saving it!</source>
        <translation>¡Lea el valor del rango de temperatura antes de guardarlo!</translation>
    </message>
    <message>
        <source>The number of air conditioners in the %1 exceeds the limit(2)!</source>
        <translation>¡El número de aires acondicionados en %1 supera el límite (2)!</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>The project&apos;s AC could not be updated!</source>
        <translation>¡No se ha podido actualizar el AC del proyecto!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>¡Tiempo de espera agotado al obtener la versión de firmware!</translation>
    </message>
    <message>
        <source>Read the Temperature Type before saving it!</source>
        <translation>¡Lea el tipo de temperatura antes de guardarlo!</translation>
    </message>
    <message>
        <source>The temperature type was saved, but the temperature range was not read!</source>
        <translation>Se ha guardado el tipo de temperatura, ¡pero no se ha leído el rango de temperatura!</translation>
    </message>
</context>
<context>
    <name>LedColourBlock</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>Color del LED</translation>
    </message>
    <message>
        <source>Modify Synchronously</source>
        <translation>Modificar sincronizadamente</translation>
    </message>
</context>
<context>
    <name>LightChannelItem</name>
    <message>
        <source>The light channel has been changed!</source>
        <translation>¡Se ha cambiado el canal de luz!</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Light Channel</source>
        <translation>Canal de luz</translation>
    </message>
</context>
<context>
    <name>LightControlPanel</name>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>LightIconCtrl</name>
    <message>
        <source>(ON)</source>
        <translation>(ENCENDIDO)</translation>
    </message>
    <message>
        <source>(OFF)</source>
        <translation>(APAGADO)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>ON_</source>
        <translation>ON_</translation>
    </message>
    <message>
        <source>OFF_</source>
        <translation>OFF_</translation>
    </message>
</context>
<context>
    <name>LogClearDlg</name>
    <message>
        <source>Clear Log</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Input Password:</source>
        <translation>Introducir contraseña:</translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation>La contraseña debe tener 4 caracteres, ¡vuelva a introducirla!</translation>
    </message>
</context>
<context>
    <name>LogPasswordDialogBase</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>LogPasswordDlg</name>
    <message>
        <source>Modify Password</source>
        <translation>Modificar contraseña</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Contraseña anterior:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>The length of old password is 4 characters,please input again!</source>
        <translation>La contraseña anterior debe tener 4 caracteres, ¡vuelva a introducirla!</translation>
    </message>
    <message>
        <source>The length of new password is 4 characters,please input again!</source>
        <translation>La contraseña nueva debe tener 4 caracteres, ¡vuelva a introducirla!</translation>
    </message>
    <message>
        <source>Failed to confirm password,please input again!</source>
        <translation>Error al confirmar la contraseña, ¡vuelva a introducirla!</translation>
    </message>
</context>
<context>
    <name>LogicFlagItem</name>
    <message>
        <source>The flag B has been changed!</source>
        <translation>¡Se ha cambiado el indicador B!</translation>
    </message>
    <message>
        <source>The flag A has been changed!</source>
        <translation>¡Se ha cambiado el indicador A!</translation>
    </message>
    <message>
        <source>Flag B</source>
        <translation>Indicador B</translation>
    </message>
    <message>
        <source>Flag A</source>
        <translation>Indicador A</translation>
    </message>
    <message>
        <source>Save Comment</source>
        <translation>Guardar comentario</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
</context>
<context>
    <name>LogicInputItem</name>
    <message>
        <source>The digital input %1 has been changed!</source>
        <translation>¡Se ha cambiado la entrada digital %1!</translation>
    </message>
    <message>
        <source>Digital Input %1</source>
        <translation>Entrada digital %1</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Save Comment</source>
        <translation>Guardar comentario</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
</context>
<context>
    <name>LogicItem</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Flag NO:</source>
        <translation>N.º de indicador:</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relación</translation>
    </message>
</context>
<context>
    <name>LogicLocationDlg</name>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>List Of Countries</source>
        <translation>Lista de países</translation>
    </message>
    <message>
        <source>List Of Cities</source>
        <translation>Lista de ciudades</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>(GMT </source>
        <translation>(GMT </translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Please select country firstly</source>
        <translation>Seleccione primero el país</translation>
    </message>
    <message>
        <source>Select up to one item</source>
        <translation>Seleccione como máximo un elemento</translation>
    </message>
    <message>
        <source>Please select city firstly</source>
        <translation>Seleccione primero la ciudad</translation>
    </message>
</context>
<context>
    <name>LogicPage</name>
    <message>
        <source>Select Devices</source>
        <translation>Seleccionar dispositivos</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
</context>
<context>
    <name>LogicPanel</name>
    <message>
        <source>Logic</source>
        <translation>Lógica</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Input Logic NO From:</source>
        <translation>Introducir n.º de lógica desde:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Logic NO.</source>
        <translation>N.º de lógica</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Modify Logic Status Synchronously</source>
        <translation>Modificar sincronizadamente el estado de la lógica</translation>
    </message>
    <message>
        <source>Logic Status:</source>
        <translation>Estado de la lógica:</translation>
    </message>
    <message>
        <source>Edit Condition</source>
        <translation>Editar condición</translation>
    </message>
    <message>
        <source>Set Function</source>
        <translation>Ajustar función</translation>
    </message>
    <message>
        <source>Refresh Logic</source>
        <translation>Actualizar lógica</translation>
    </message>
    <message>
        <source>Save Logic</source>
        <translation>Guardar lógica</translation>
    </message>
    <message>
        <source>Condition Status</source>
        <translation>Estado de la condición</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Refresh Command</source>
        <translation>Actualizar comando</translation>
    </message>
    <message>
        <source>Modify Command</source>
        <translation>Modificar comando</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Los datos han cambiado, ¿desea guardarlos?</translation>
    </message>
    <message>
        <source>Please select logic status!</source>
        <translation>¡Seleccione el estado de la lógica!</translation>
    </message>
    <message>
        <source>The comment of flagA can not be empty!</source>
        <translation>¡El comentario del indicador A no puede estar vacío!</translation>
    </message>
    <message>
        <source>The comment of flagB can not be empty!</source>
        <translation>¡El comentario del indicador B no puede estar vacío!</translation>
    </message>
    <message>
        <source>The logic was saved, but the project could not be updated!</source>
        <translation>La lógica se ha guardado, ¡pero no se ha podido actualizar el proyecto!</translation>
    </message>
    <message>
        <source>The logic was saved, but not the flag comment: the comment shown was read for another flag number! Not Sent: %1</source>
        <translation>La lógica se ha guardado, pero no el comentario del indicador: ¡el comentario mostrado se leyó para otro número de indicador! No enviado: %1</translation>
    </message>
    <message>
        <source>Flag NO.%1</source>
        <translation>Indicador n.º %1</translation>
    </message>
    <message>
        <source>Flag NO.%1 &quot;%2&quot;</source>
        <translation>Indicador n.º %1 &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>LogicParts</name>
    <message>
        <source>Motion Sensor</source>
        <translation>Sensor de movimiento</translation>
    </message>
    <message>
        <source>No Movement</source>
        <translation>Sin movimiento</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>The motion sensor has been changed!</source>
        <translation>¡Se ha cambiado el sensor de movimiento!</translation>
    </message>
    <message>
        <source>Digital Input %1</source>
        <translation>Entrada digital %1</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>The digital input %1 has been changed!</source>
        <translation>¡Se ha cambiado la entrada digital %1!</translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Relé %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>The relay %1 has been changed!</source>
        <translation>¡Se ha cambiado el relé %1!</translation>
    </message>
    <message>
        <source>LUX Meter</source>
        <translation>Luxómetro</translation>
    </message>
    <message>
        <source>The lux meter has been changed!</source>
        <translation>¡Se ha cambiado el luxómetro!</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>The humidity has been changed!</source>
        <translation>¡Se ha cambiado la humedad!</translation>
    </message>
    <message>
        <source>Temperature%1</source>
        <translation>Temperatura%1</translation>
    </message>
    <message>
        <source>The temperature%1 has been changed!</source>
        <translation>¡Se ha cambiado la temperatura%1!</translation>
    </message>
</context>
<context>
    <name>LogicRoomItems</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>The temperature has been changed!</source>
        <translation>¡Se ha cambiado la temperatura!</translation>
    </message>
    <message>
        <source>LUX Meter</source>
        <translation>Luxómetro</translation>
    </message>
    <message>
        <source>The lux meter has been changed!</source>
        <translation>¡Se ha cambiado el luxómetro!</translation>
    </message>
    <message>
        <source>Digital Input %1</source>
        <translation>Entrada digital %1</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>The digital input %1 has been changed!</source>
        <translation>¡Se ha cambiado la entrada digital %1!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>The time has been changed!</source>
        <translation>¡Se ha cambiado la hora!</translation>
    </message>
</context>
<context>
    <name>LogicStatus</name>
    <message>
        <source>Running time is %1 seconds</source>
        <translation>El tiempo de funcionamiento es de %1 segundos</translation>
    </message>
    <message>
        <source>Current time:%1,%2</source>
        <translation>Hora actual:%1,%2</translation>
    </message>
    <message>
        <source>Gas %1:Unused</source>
        <translation>Gas %1:sin usar</translation>
    </message>
</context>
<context>
    <name>LogicTemplate17</name>
    <message>
        <source>Current%1</source>
        <translation>Corriente%1</translation>
    </message>
    <message>
        <source>Voltage%1</source>
        <translation>Tensión%1</translation>
    </message>
    <message>
        <source>(4~20mA)</source>
        <translation>(4~20mA)</translation>
    </message>
    <message>
        <source>(0~10V)</source>
        <translation>(0~10V)</translation>
    </message>
    <message>
        <source>current</source>
        <translation>corriente</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>tensión</translation>
    </message>
</context>
<context>
    <name>LogicTemplate18</name>
    <message>
        <source>Equipment Activation</source>
        <translation>Activación de equipos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Select Logic</source>
        <translation>Seleccionar lógica</translation>
    </message>
    <message>
        <source>Logic NO:</source>
        <translation>N.º de lógica:</translation>
    </message>
    <message>
        <source>&amp;Modify Logic Diagram</source>
        <translation>&amp;Modificar diagrama lógico</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Actualizar (borrar datos del búfer y volver a leer los datos del dispositivo)</translation>
    </message>
</context>
<context>
    <name>LogicTemplate8</name>
    <message>
        <source>Motion Sensor</source>
        <translation>Sensor de movimiento</translation>
    </message>
    <message>
        <source>No Movement</source>
        <translation>Sin movimiento</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>The motion sensor has been changed!</source>
        <translation>¡Se ha cambiado el sensor de movimiento!</translation>
    </message>
</context>
<context>
    <name>LogicTimeWindowItem</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>The time has been changed!</source>
        <translation>¡Se ha cambiado la hora!</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Pray-Sunrise</source>
        <translation>Oración-amanecer</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isha</translation>
    </message>
    <message>
        <source>At Point</source>
        <translation>En el momento</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation>Seleccionar modo:</translation>
    </message>
    <message>
        <source>Start Select Mode:</source>
        <translation>Modo de selección inicial:</translation>
    </message>
    <message>
        <source>End Select Mode:</source>
        <translation>Modo de selección final:</translation>
    </message>
</context>
<context>
    <name>LogicTopoCommentDlg</name>
    <message>
        <source>Modify Comment</source>
        <translation>Modificar comentario</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Logic NO:</source>
        <translation>N.º de lógica:</translation>
    </message>
    <message>
        <source>Table NO:</source>
        <translation>N.º de tabla:</translation>
    </message>
    <message>
        <source>Table Comment:</source>
        <translation>Comentario de la tabla:</translation>
    </message>
    <message>
        <source>Output Comment:</source>
        <translation>Comentario de la salida:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>LogicTopoCtrl</name>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
</context>
<context>
    <name>LogicTopoLinkDlg</name>
    <message>
        <source>Confirm Ending Point</source>
        <translation>Confirmar punto final</translation>
    </message>
    <message>
        <source>Select Ending Point</source>
        <translation>Seleccionar punto final</translation>
    </message>
    <message>
        <source>Input NO.%1</source>
        <translation>Entrada N.º %1</translation>
    </message>
    <message>
        <source>(Used)</source>
        <translation>(En uso)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>LogicTopoMainPlatform</name>
    <message>
        <source>Modify Logic Diagram</source>
        <translation>Modificar diagrama lógico</translation>
    </message>
    <message>
        <source>Modify Comment</source>
        <translation>Modificar comentario</translation>
    </message>
    <message>
        <source>Input Logic NO#</source>
        <translation>Introducir N.º de lógica#</translation>
    </message>
    <message>
        <source>Current Logic Comment:</source>
        <translation>Comentario de la lógica actual:</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Los datos han cambiado, ¿desea guardarlos?</translation>
    </message>
    <message>
        <source>No need to save the data!</source>
        <translation>¡No es necesario guardar los datos!</translation>
    </message>
    <message>
        <source>The max table number is 10!</source>
        <translation>¡El número máximo de tablas es 10!</translation>
    </message>
    <message>
        <source>&amp;Modify Commands For Current Table</source>
        <translation>&amp;Modificar comandos de la tabla actual</translation>
    </message>
    <message>
        <source>&amp;Pin Setup</source>
        <translation>Configuración de &amp;pines</translation>
    </message>
    <message>
        <source>&amp;Modify Comment</source>
        <translation>Modificar c&amp;omentario</translation>
    </message>
    <message>
        <source>&amp;Confirm Starting Point</source>
        <translation>Confirmar punto &amp;inicial</translation>
    </message>
    <message>
        <source>&amp;Confirm Ending Point</source>
        <translation>Confirmar punto &amp;final</translation>
    </message>
    <message>
        <source>&amp;Delete Logic Table</source>
        <translation>&amp;Eliminar tabla lógica</translation>
    </message>
    <message>
        <source>There is no starting table!</source>
        <translation>¡No hay tabla inicial!</translation>
    </message>
    <message>
        <source>The starting and ending table can not be the same!</source>
        <translation>¡La tabla inicial y la final no pueden ser la misma!</translation>
    </message>
    <message>
        <source>Without any available position!</source>
        <translation>¡No hay ninguna posición disponible!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos todavía no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
</context>
<context>
    <name>LogicTopoPinDateDlg</name>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>At Date Point</source>
        <translation>En una fecha</translation>
    </message>
    <message>
        <source>Date Period</source>
        <translation>Periodo de fechas</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Todos los meses</translation>
    </message>
    <message>
        <source>Specific Date Point(M/D):</source>
        <translation>Fecha específica (M/D):</translation>
    </message>
    <message>
        <source>Start Date(M/D):</source>
        <translation>Fecha de inicio (M/D):</translation>
    </message>
    <message>
        <source>End Date(M/D):</source>
        <translation>Fecha de fin (M/D):</translation>
    </message>
</context>
<context>
    <name>LogicTopoPinPanelDlg</name>
    <message>
        <source>Panel Status:</source>
        <translation>Estado del panel:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>N.º de A/A:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Switch Status:</source>
        <translation>Estado del interruptor:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Panel NO:</source>
        <translation>N.º de panel:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation>Velocidad del ventilador:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation>N.º de suelo radiante:</translation>
    </message>
</context>
<context>
    <name>LogicTopoPinSetupDlg</name>
    <message>
        <source>Modify Pin Configuration</source>
        <translation>Modificar configuración de pines</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Current Logic NO:</source>
        <translation>N.º de lógica actual:</translation>
    </message>
    <message>
        <source>Current Table NO:</source>
        <translation>N.º de tabla actual:</translation>
    </message>
    <message>
        <source>Modify Relation Of Input Pins</source>
        <translation>Modificar relación de los pines de entrada</translation>
    </message>
    <message>
        <source>Relation Type:</source>
        <translation>Tipo de relación:</translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation>Tiempo de retardo (hh:mm:ss):</translation>
    </message>
    <message>
        <source>Modify Input Pins Configuration</source>
        <translation>Modificar configuración de los pines de entrada</translation>
    </message>
    <message>
        <source>Automatically Detect Re-trigger</source>
        <translation>Detectar automáticamente el redisparo</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Year Type</source>
        <translation>Tipo año</translation>
    </message>
    <message>
        <source>Date Type</source>
        <translation>Tipo fecha</translation>
    </message>
    <message>
        <source>Week Type</source>
        <translation>Tipo semana</translation>
    </message>
    <message>
        <source>Time Type</source>
        <translation>Tipo hora</translation>
    </message>
    <message>
        <source>Logic Switch</source>
        <translation>Interruptor lógico</translation>
    </message>
    <message>
        <source>Exterior Input Value</source>
        <translation>Valor de entrada exterior</translation>
    </message>
    <message>
        <source>Device Scene Status</source>
        <translation>Estado de escena del dispositivo</translation>
    </message>
    <message>
        <source>Device Sequence Status</source>
        <translation>Estado de secuencia del dispositivo</translation>
    </message>
    <message>
        <source>Device Universal Status</source>
        <translation>Estado universal del dispositivo</translation>
    </message>
    <message>
        <source>Device Channel Status</source>
        <translation>Estado de canal del dispositivo</translation>
    </message>
    <message>
        <source>Device Curtain Status</source>
        <translation>Estado de cortina del dispositivo</translation>
    </message>
    <message>
        <source>Panel Status</source>
        <translation>Estado del panel</translation>
    </message>
    <message>
        <source>Security Setting</source>
        <translation>Ajuste de seguridad</translation>
    </message>
    <message>
        <source>Select Input Pin:</source>
        <translation>Seleccionar pin de entrada:</translation>
    </message>
    <message>
        <source>Select Pin Type:</source>
        <translation>Seleccionar tipo de pin:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Input pin NO.%1.The data has been changed,save the modification or not?</source>
        <translation>Pin de entrada N.º %1. Los datos han cambiado, ¿guardar la modificación?</translation>
    </message>
</context>
<context>
    <name>LogicTopoPinTimeDlg</name>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Specific Time(HH:MM)</source>
        <translation>Hora específica (HH:MM)</translation>
    </message>
    <message>
        <source>Betw Time(HH:MM)</source>
        <translation>Entre horas (HH:MM)</translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation>Seleccionar modo:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Pray-Sunrise</source>
        <translation>Oración-amanecer</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Dhuhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isha</translation>
    </message>
    <message>
        <source>At Point</source>
        <translation>En el momento</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
</context>
<context>
    <name>LogicTopoPinWeekDlg</name>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Specific Weekday</source>
        <translation>Día de la semana específico</translation>
    </message>
    <message>
        <source>Betw Weekdays</source>
        <translation>Entre días de la semana</translation>
    </message>
    <message>
        <source>Specific Weekday:</source>
        <translation>Día de la semana específico:</translation>
    </message>
    <message>
        <source>Start Weekday:</source>
        <translation>Día de la semana inicial:</translation>
    </message>
    <message>
        <source>End Weekday:</source>
        <translation>Día de la semana final:</translation>
    </message>
</context>
<context>
    <name>LogicTopoPinYearDlg</name>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Designate Year</source>
        <translation>Año designado</translation>
    </message>
    <message>
        <source>Specific Date</source>
        <translation>Fecha específica</translation>
    </message>
    <message>
        <source>Betw Years</source>
        <translation>Entre años</translation>
    </message>
    <message>
        <source>Betw Dates</source>
        <translation>Entre fechas</translation>
    </message>
    <message>
        <source>Designate Year:</source>
        <translation>Año designado:</translation>
    </message>
    <message>
        <source>Ex:2015</source>
        <translation>Ej.:2015</translation>
    </message>
    <message>
        <source>Specific Date:</source>
        <translation>Fecha específica:</translation>
    </message>
    <message>
        <source>Start Year:</source>
        <translation>Año de inicio:</translation>
    </message>
    <message>
        <source>End Year:</source>
        <translation>Año de fin:</translation>
    </message>
    <message>
        <source>Ex:2020</source>
        <translation>Ej.:2020</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Fecha de fin:</translation>
    </message>
</context>
<context>
    <name>LogicZoneItem</name>
    <message>
        <source>The zone B has been changed!</source>
        <translation>¡Se ha cambiado la zona B!</translation>
    </message>
    <message>
        <source>The zone A has been changed!</source>
        <translation>¡Se ha cambiado la zona A!</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <source>Zone B</source>
        <translation>Zona B</translation>
    </message>
    <message>
        <source>Zone A</source>
        <translation>Zona A</translation>
    </message>
</context>
<context>
    <name>MainPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
</context>
<context>
    <name>ManageAddressDlg</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Manage Device Address</source>
        <translation>Gestionar direcciones de dispositivos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation>Subred...</translation>
    </message>
    <message>
        <source>Detect Address</source>
        <translation>Detectar dirección</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Search Online Devices By Subnet ID</source>
        <translation>Buscar dispositivos en línea por ID de subred</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation>Subred</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation>Trabajando..., ¡espere un momento, por favor!</translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation>¡Añada primero el ID de subred!</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Total de dispositivos</translation>
    </message>
    <message>
        <source>Invalid Device Address %1-%2, Subnet ID And Device ID Must Be 1 To 254!</source>
        <translation>Dirección de dispositivo %1-%2 no válida, ¡el ID de subred y el ID de dispositivo deben estar entre 1 y 254!</translation>
    </message>
    <message>
        <source>The MAC Address Of Device %1-%2 Has Not Been Read!</source>
        <translation>¡No se ha leído la dirección MAC del dispositivo %1-%2!</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>¡No hay dispositivos!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>This will modify the Subnet ID/Device ID address of the device,do you want to save it?</source>
        <translation>Se modificará la dirección ID de subred/ID de dispositivo del dispositivo, ¿desea guardarla?</translation>
    </message>
    <message>
        <source>Failed To Change Detect Address %1-%2 To %3-%4!</source>
        <translation>¡No se pudo cambiar la dirección detectada %1-%2 a %3-%4!</translation>
    </message>
    <message>
        <source>Change Detect Address %1-%2 To %3-%4 (Time Out)!</source>
        <translation>¡Cambio de la dirección detectada %1-%2 a %3-%4 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Change Device Address %1-%2 To %3-%4</source>
        <translation>No se pudo cambiar la dirección del dispositivo %1-%2 a %3-%4</translation>
    </message>
    <message>
        <source>Change Device Address %1-%2 To %3-%4 (Time Out)!</source>
        <translation>¡Cambio de la dirección del dispositivo %1-%2 a %3-%4 (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>The data has been changed, do you want to save it？</source>
        <translation>Los datos han cambiado, ¿desea guardarlos？</translation>
    </message>
    <message>
        <source>Device %1-%2 would take the address %3-%4, which another device of the list uses: the project rows of both devices would then be merged. Do you want to change it?</source>
        <translation>El dispositivo %1-%2 tomaría la dirección %3-%4, que usa otro dispositivo de la lista: las filas del proyecto de ambos dispositivos se fusionarían. ¿Desea cambiarla?</translation>
    </message>
    <message>
        <source>Device %1-%2 would take the address %3-%4, which another device uses: the project rows of both devices would then be merged. Do you want to change it?</source>
        <translation>El dispositivo %1-%2 tomaría la dirección %3-%4, que usa otro dispositivo: las filas del proyecto de ambos dispositivos se fusionarían. ¿Desea cambiarla?</translation>
    </message>
    <message>
        <source>Not Sent: %1</source>
        <translation>No enviado: %1</translation>
    </message>
    <message>
        <source>No free address on subnet %1 for device %2-%3 to pass through: nothing was sent!</source>
        <translation>¡No hay ninguna dirección libre en la subred %1 por la que pueda pasar el dispositivo %2-%3: no se ha enviado nada!</translation>
    </message>
    <message>
        <source>Not changed, as answered No: %1</source>
        <translation>Sin cambiar, por haber respondido No: %1</translation>
    </message>
    <message>
        <source>Device %1-%2 now answers at %3-%4.</source>
        <translation>El dispositivo %1-%2 responde ahora en %3-%4.</translation>
    </message>
    <message>
        <source>The other addresses were changed.</source>
        <translation>Las demás direcciones se han cambiado.</translation>
    </message>
    <message>
        <source>%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: they stay at %2-%3. Cancel: nothing is sent.</source>
        <translation>%1 dispositivos de la lista responden en %2-%3, y no se puede saber a cuál de ellos pertenecen las filas del proyecto de %2-%3. ¿Debe tomarlas el dispositivo %4, con la dirección escrita %5-%6? Sí: se van con él. No: se quedan en %2-%3. Cancelar: no se envía nada.</translation>
    </message>
    <message>
        <source>%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: the next device of %2-%3 is asked. Cancel: nothing is sent.</source>
        <translation>%1 dispositivos de la lista responden en %2-%3, y no se puede saber a cuál de ellos pertenecen las filas del proyecto de %2-%3. ¿Debe tomarlas el dispositivo %4, con la dirección escrita %5-%6? Sí: se van con él. No: se pregunta por el siguiente dispositivo de %2-%3. Cancelar: no se envía nada.</translation>
    </message>
    <message>
        <source>The project rows of %1-%2 stayed at %1-%2.</source>
        <translation>Las filas del proyecto de %1-%2 se quedaron en %1-%2.</translation>
    </message>
    <message>
        <source>The project rows of %1-%2 went with their device to %3-%4.</source>
        <translation>Las filas del proyecto de %1-%2 se fueron con su dispositivo a %3-%4.</translation>
    </message>
    <message>
        <source>%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: they stay at %2-%3, where no device will answer. Cancel: nothing is sent.</source>
        <translation>%1 dispositivos de la lista responden en %2-%3, y no se puede saber a cuál de ellos pertenecen las filas del proyecto de %2-%3. ¿Debe tomarlas el dispositivo %4, con la dirección escrita %5-%6? Sí: se van con él. No: se quedan en %2-%3, donde ningún dispositivo responderá. Cancelar: no se envía nada.</translation>
    </message>
</context>
<context>
    <name>MasterDetailPage</name>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>MediaItem</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>TV BOX/IPTV</source>
        <translation>TV BOX/IPTV</translation>
    </message>
    <message>
        <source>DVD/Bluray</source>
        <translation>DVD/Blu-ray</translation>
    </message>
    <message>
        <source>PJT</source>
        <translation>Proyector</translation>
    </message>
    <message>
        <source>FAV</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>AVR</source>
        <translation>AVR</translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation>Mando manual</translation>
    </message>
    <message>
        <source>Auto Remote</source>
        <translation>Mando automático</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Please select open function button!</source>
        <translation>¡Seleccione el botón de la función de apertura!</translation>
    </message>
</context>
<context>
    <name>MediaManualRemoteItem</name>
    <message>
        <source>Button</source>
        <translation>Botón</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Encendido/apagado</translation>
    </message>
</context>
<context>
    <name>MenuBackupDlg</name>
    <message>
        <source>Device Backup</source>
        <translation>Copia de seguridad del dispositivo</translation>
    </message>
    <message>
        <source>Target Address</source>
        <translation>Dirección de destino</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Desired Location To Save Backup File</source>
        <translation>Ubicación donde guardar el archivo de copia de seguridad</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Start Backup</source>
        <translation>Iniciar copia de seguridad</translation>
    </message>
    <message>
        <source>Stop Backup</source>
        <translation>Detener copia de seguridad</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please select file to to backup!</source>
        <translation>¡Seleccione el archivo para la copia de seguridad!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Backuping..., are you sure to end backup flash?</source>
        <translation>Copia de seguridad en curso..., ¿seguro que desea finalizar la copia de seguridad de la flash?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>No se puede abrir el archivo: </translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation>¡Obtener tipo de dispositivo (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get TotalQTY (Time Out)!</source>
        <translation>¡Obtener TotalQTY (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation>¡No se pudo obtener TotalQTY!</translation>
    </message>
    <message>
        <source>Backup the [%1] flash data error!</source>
        <translation>¡Error en la copia de seguridad de los datos flash de [%1]!</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>No se puede guardar el archivo: </translation>
    </message>
    <message>
        <source>Backup Flash Successfully!</source>
        <translation>¡Copia de seguridad de la flash realizada correctamente!</translation>
    </message>
    <message>
        <source>Backup Stopped: The Backup File Has Not Been Written!</source>
        <translation>Copia de seguridad detenida: ¡no se ha escrito el archivo de copia de seguridad!</translation>
    </message>
    <message>
        <source>Backup Stopped: The [%1] Flash Data Has Not Been Read, The Backup File Has Not Been Written!</source>
        <translation>Copia de seguridad detenida: no se han leído los datos flash [%1], ¡no se ha escrito el archivo de copia de seguridad!</translation>
    </message>
    <message>
        <source>Backup Stopped: The [%1] To [%2] Flash Data Have Not Been Read, The Backup File Has Not Been Written!</source>
        <translation>Copia de seguridad detenida: no se han leído los datos flash [%1] a [%2], ¡no se ha escrito el archivo de copia de seguridad!</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>:/myImages/png/project/icon-navigation-home.png</source>
        <translation>:/myImages/png/project/icon-navigation-home.png</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>:/myImages/png/project/icon-navigation-back.png</source>
        <translation>:/myImages/png/project/icon-navigation-back.png</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>:/myImages/png/project/Kez Logo.png</source>
        <translation>:/myImages/png/project/Kez Logo.png</translation>
    </message>
    <message>
        <source>The best display effect is 1920*1080 resolution</source>
        <translation>La mejor visualización se obtiene con una resolución de 1920*1080</translation>
    </message>
    <message>
        <source>:/myImages/png/project/icon-remote-settings.png</source>
        <translation>:/myImages/png/project/icon-remote-settings.png</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MenuRestoreDlg</name>
    <message>
        <source>Device Restore</source>
        <translation>Restauración del dispositivo</translation>
    </message>
    <message>
        <source>Target Address</source>
        <translation>Dirección de destino</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Restore File Location</source>
        <translation>Ubicación del archivo de restauración</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Start Restore</source>
        <translation>Iniciar restauración</translation>
    </message>
    <message>
        <source>Stop Restore</source>
        <translation>Detener restauración</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please select file to to restore!</source>
        <translation>¡Seleccione el archivo que desea restaurar!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Restoring..., are you sure to end restore and exit?</source>
        <translation>Restauración en curso..., ¿seguro que desea finalizar la restauración y salir?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>No se puede abrir el archivo: </translation>
    </message>
    <message>
        <source>Failed To Get Device Type!</source>
        <translation>¡No se pudo obtener el tipo de dispositivo!</translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation>¡No se pudo obtener TotalQTY!</translation>
    </message>
    <message>
        <source>Get the [%1] LenOfFlashData Error!</source>
        <translation>¡Error al obtener LenOfFlashData de [%1]!</translation>
    </message>
    <message>
        <source>The [%1] Flash Data Is Too Long!</source>
        <translation>¡Los datos flash de [%1] son demasiado largos!</translation>
    </message>
    <message>
        <source>Get the [%1] FlagOfMemory Error!</source>
        <translation>¡Error al obtener FlagOfMemory de [%1]!</translation>
    </message>
    <message>
        <source>Get the [%1] StartAddress Error!</source>
        <translation>¡Error al obtener StartAddress de [%1]!</translation>
    </message>
    <message>
        <source>Get the [%1] FlashData Error!</source>
        <translation>¡Error al obtener FlashData de [%1]!</translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation>¡Obtener tipo de dispositivo (tiempo agotado)!</translation>
    </message>
    <message>
        <source>The Device Type Doesn&apos;t Match!</source>
        <translation>¡El tipo de dispositivo no coincide!</translation>
    </message>
    <message>
        <source>Write TotalQTY (Time Out)!</source>
        <translation>¡Escribir TotalQTY (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Write TotalQTY!</source>
        <translation>¡No se pudo escribir TotalQTY!</translation>
    </message>
    <message>
        <source>Restore the [%1] Flash Data (Time Out)!</source>
        <translation>¡Restaurar los datos flash de [%1] (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Restore the [%1] Flash Data Error!</source>
        <translation>¡Error al restaurar los datos flash de [%1]!</translation>
    </message>
    <message>
        <source>Restore Flash Successfully!</source>
        <translation>¡Restauración de la flash realizada correctamente!</translation>
    </message>
    <message>
        <source>Line %1: the %2 %3 value &quot;%4&quot; is not a number from 0 to %5!</source>
        <translation>¡Línea %1: el valor %2 %3 &quot;%4&quot; no es un número de 0 a %5!</translation>
    </message>
    <message>
        <source>Restore Stopped: TotalQTY Has Not Been Written!</source>
        <translation>Restauración detenida: ¡no se ha escrito TotalQTY!</translation>
    </message>
    <message>
        <source>Restore Stopped: Nothing Has Been Written!</source>
        <translation>Restauración detenida: ¡no se ha escrito nada!</translation>
    </message>
    <message>
        <source>The [%1] To [%2] Flash Data Have Not Been Written</source>
        <translation>No se han escrito los datos flash [%1] a [%2]</translation>
    </message>
    <message>
        <source>The [%1] Flash Data Has Not Been Written</source>
        <translation>No se han escrito los datos flash [%1]</translation>
    </message>
    <message>
        <source>TotalQTY Has Been Sent, The Device Has Not Confirmed It</source>
        <translation>Se ha enviado TotalQTY, el dispositivo no lo ha confirmado</translation>
    </message>
    <message>
        <source>The [%1] Flash Data Has Been Sent, The Device Has Not Confirmed It</source>
        <translation>Se han enviado los datos flash [%1], el dispositivo no los ha confirmado</translation>
    </message>
    <message>
        <source>Restore Stopped: %1!</source>
        <translation>Restauración detenida: ¡%1!</translation>
    </message>
    <message>
        <source>Restore Stopped: %1; %2!</source>
        <translation>Restauración detenida: %1; ¡%2!</translation>
    </message>
</context>
<context>
    <name>MessagePage</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Line %1:</source>
        <translation>Línea %1:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>The message content can not be empty!</source>
        <translation>¡El contenido del mensaje no puede estar vacío!</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>¡No se pudo actualizar el proyecto!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Thre preview list can not be empty,please clicked the button named more...!</source>
        <translation>La lista de vista previa no puede estar vacía, ¡pulse el botón Más...!</translation>
    </message>
    <message>
        <source>Please select one item in the preview!</source>
        <translation>¡Seleccione un elemento de la vista previa!</translation>
    </message>
    <message>
        <source>The picture has not been changed!</source>
        <translation>¡La imagen no se ha cambiado!</translation>
    </message>
</context>
<context>
    <name>MessageTemplate4</name>
    <message>
        <source>SMS Centre NO Setting</source>
        <translation>Ajuste del N.º del centro de SMS</translation>
    </message>
    <message>
        <source>SMS Centre NO:</source>
        <translation>N.º del centro de SMS:</translation>
    </message>
    <message>
        <source>SMS Reply Setting</source>
        <translation>Ajuste de respuesta por SMS</translation>
    </message>
    <message>
        <source>SMS Relpy After Receiving The Correct Command</source>
        <translation>Responder por SMS tras recibir el comando correcto</translation>
    </message>
    <message>
        <source>Ignore The Time Of Any Messages After The Device Is Powered On:</source>
        <translation>Ignorar los mensajes durante un tiempo tras encender el dispositivo:</translation>
    </message>
    <message>
        <source>(1~10mins)</source>
        <translation>(1~10 min)</translation>
    </message>
    <message>
        <source>SMS Phone NO</source>
        <translation>N.º de teléfono para SMS</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Phone NO</source>
        <translation>N.º de teléfono</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>SMS Content</source>
        <translation>Contenido del SMS</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>MeterParameterTemplate0</name>
    <message>
        <source>Basic Information</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>Line to Neutral Voltage:</source>
        <translation>Tensión fase-neutro:</translation>
    </message>
    <message>
        <source>(V)</source>
        <translation>(V)</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Corriente:</translation>
    </message>
    <message>
        <source>(A)</source>
        <translation>(A)</translation>
    </message>
    <message>
        <source>Active Power:</source>
        <translation>Potencia activa:</translation>
    </message>
    <message>
        <source>(W)</source>
        <translation>(W)</translation>
    </message>
    <message>
        <source>Apparent Power:</source>
        <translation>Potencia aparente:</translation>
    </message>
    <message>
        <source>Reactive Power:</source>
        <translation>Potencia reactiva:</translation>
    </message>
    <message>
        <source>Power Factor:</source>
        <translation>Factor de potencia:</translation>
    </message>
    <message>
        <source>Phase Angle:</source>
        <translation>Ángulo de fase:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>(HZ)</source>
        <translation>(HZ)</translation>
    </message>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation>Fecha y hora del módulo de lógica</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation>(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation>Obtener hora del PC</translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation>Difusión de la hora</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Consumo de energía</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%04d-%02d Energy Consumption (Total:%.2f KWH)</source>
        <translation>Consumo de energía %04d-%02d (total:%.2f KWH)</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
</context>
<context>
    <name>ModuleScenePage</name>
    <message>
        <source>Channels Of Current Scene</source>
        <translation>Canales de la escena actual</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation>Intensidad%</translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation>Estado de encendido/apagado</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>¡No se pudo actualizar el proyecto!</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>MoodCommandForms</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>(Switch Status)</source>
        <translation>(estado del interruptor)</translation>
    </message>
    <message>
        <source>(Temperature)</source>
        <translation>(temperatura)</translation>
    </message>
    <message>
        <source>(FAN Speed)</source>
        <translation>(velocidad del VENTILADOR)</translation>
    </message>
    <message>
        <source>(Mode)</source>
        <translation>(modo)</translation>
    </message>
    <message>
        <source>°C(Temperature)</source>
        <translation>°C (temperatura)</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válido</translation>
    </message>
    <message>
        <source>(AC NO.)</source>
        <translation>(n.º de A/A)</translation>
    </message>
    <message>
        <source>(FH NO.)</source>
        <translation>(n.º de suelo radiante)</translation>
    </message>
    <message>
        <source>(ZONE NO.)</source>
        <translation>(n.º de ZONA)</translation>
    </message>
    <message>
        <source>(Area NO.)</source>
        <translation>(n.º de zona)</translation>
    </message>
    <message>
        <source>(Scene NO.)</source>
        <translation>(n.º de escena)</translation>
    </message>
    <message>
        <source>(Channel NO.)</source>
        <translation>(n.º de canal)</translation>
    </message>
    <message>
        <source>(Level)</source>
        <translation>(nivel)</translation>
    </message>
    <message>
        <source>(Fade)</source>
        <translation>(transición)</translation>
    </message>
    <message>
        <source>(Address NO.)</source>
        <translation>(n.º de dirección)</translation>
    </message>
    <message>
        <source>(Sequene NO.)</source>
        <translation>(n.º de secuencia)</translation>
    </message>
    <message>
        <source>(Switch NO.)</source>
        <translation>(n.º de interruptor)</translation>
    </message>
    <message>
        <source>(Second)</source>
        <translation>(segundos)</translation>
    </message>
    <message>
        <source>(NO.)</source>
        <translation>(n.º)</translation>
    </message>
    <message>
        <source>All Areas</source>
        <translation>Todas las zonas</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>(UID)</source>
        <translation>(UID)</translation>
    </message>
    <message>
        <source>(Scene ID)</source>
        <translation>(ID de escena)</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Go To Level</source>
        <translation>Ir al nivel</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>(Hue)</source>
        <translation>(tono)</translation>
    </message>
    <message>
        <source>(Time)</source>
        <translation>(tiempo)</translation>
    </message>
    <message>
        <source>(Intensity %1%)</source>
        <translation>(intensidad %1%)</translation>
    </message>
</context>
<context>
    <name>MoodInformationPage</name>
    <message>
        <source>Mood Name</source>
        <translation>Nombre del ambiente</translation>
    </message>
    <message>
        <source>Mood Picture</source>
        <translation>Imagen del ambiente</translation>
    </message>
    <message>
        <source>Add Devices In Current State</source>
        <translation>Añadir dispositivos en su estado actual</translation>
    </message>
    <message>
        <source>Extra Diy Command</source>
        <translation>Comando personalizado adicional</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Diy Command</source>
        <translation>Comando personalizado</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>MoodPictureDialog</name>
    <message>
        <source>Edit Key Picture</source>
        <translation>Editar imagen de la tecla</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Modify Key Picture</source>
        <translation>Modificar imagen de la tecla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Save Key Picture (Time Out)!</source>
        <translation>¡Guardar imagen de la tecla (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Save Key Picture!</source>
        <translation>¡No se pudo guardar la imagen de la tecla!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>MoodPictureGrid</name>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
    <message>
        <source>cell %1: picture %2</source>
        <translation>celda %1: imagen %2</translation>
    </message>
</context>
<context>
    <name>MoodStepEditor</name>
    <message>
        <source>Command ID:</source>
        <translation>ID de comando:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Prm%1:</source>
        <translation>Parám. %1:</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>End!</source>
        <translation>¡Fin!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
    <message>
        <source>Moods Information</source>
        <translation>Información de ambientes</translation>
    </message>
</context>
<context>
    <name>MoodsExtraTemplate0</name>
    <message>
        <source>Moods 1</source>
        <translation>Ambientes 1</translation>
    </message>
    <message>
        <source>Moods 2</source>
        <translation>Ambientes 2</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
</context>
<context>
    <name>MoodsExtraTemplate1</name>
    <message>
        <source>Moods 1</source>
        <translation>Ambientes 1</translation>
    </message>
    <message>
        <source>Moods 2</source>
        <translation>Ambientes 2</translation>
    </message>
    <message>
        <source>Picture&amp;&amp;Comment</source>
        <translation>Imagen&amp;&amp;comentario</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Moods 3</source>
        <translation>Ambientes 3</translation>
    </message>
    <message>
        <source>Moods 4</source>
        <translation>Ambientes 4</translation>
    </message>
</context>
<context>
    <name>MoodsExtraTemplate2</name>
    <message>
        <source>Moods 1</source>
        <translation>Ambientes 1</translation>
    </message>
</context>
<context>
    <name>MotionSensorBlock</name>
    <message>
        <source>Motion Sensor</source>
        <translation>Sensor de movimiento</translation>
    </message>
    <message>
        <source>LED On When Motion Sensor Active</source>
        <translation>LED encendido cuando el sensor de movimiento está activo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilidad:</translation>
    </message>
    <message>
        <source>Please input sensitivity!</source>
        <translation>¡Introduzca la sensibilidad!</translation>
    </message>
</context>
<context>
    <name>MotionSensorPage</name>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Humidity/Temperature Sensor Monitor Setting</source>
        <translation>Ajuste de supervisión del sensor de humedad/temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
</context>
<context>
    <name>MultiListCtrl</name>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>valid hex value 0x00~0xFF</source>
        <translation>valor hexadecimal válido 0x00~0xFF</translation>
    </message>
</context>
<context>
    <name>MusicMatrix</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
</context>
<context>
    <name>MusicPage</name>
    <message>
        <source>Remote Key:</source>
        <translation>Tecla del mando:</translation>
    </message>
    <message>
        <source>Music Zone Address Setting</source>
        <translation>Ajuste de dirección de zona de música</translation>
    </message>
    <message>
        <source>Enable Music Control By Remote</source>
        <translation>Activar el control de música por mando</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Aduio Player:</source>
        <translation>Reproductor de audio:</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>N.º de zona:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Subnet ID Of Audio Player:</source>
        <translation>ID de subred del reproductor de audio:</translation>
    </message>
    <message>
        <source>Device ID Of Audio Player:</source>
        <translation>ID de dispositivo del reproductor de audio:</translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation>Ajuste de teclas</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please select audio player!</source>
        <translation>¡Seleccione el reproductor de audio!</translation>
    </message>
    <message>
        <source>Please input zone no!</source>
        <translation>¡Introduzca el N.º de zona!</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>¡No se pudo actualizar el proyecto!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>MusicWifiPlayer</name>
    <message>
        <source>Config</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Music Link</source>
        <translation>Enlace de música</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Music Link List</source>
        <translation>Lista de enlaces de música</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Zone NO</source>
        <translation>N.º de zona</translation>
    </message>
    <message>
        <source>Enter Subnet ID/Device ID/Zone NO to control the zone volume.if you don&apos;t enter,it will not be displayed.</source>
        <translation>Introduzca ID de subred/ID de dispositivo/N.º de zona para controlar el volumen de la zona. Si no los introduce, no se mostrará.</translation>
    </message>
    <message>
        <source>Not support!</source>
        <translation>¡No compatible!</translation>
    </message>
</context>
<context>
    <name>MyDialog</name>
    <message>
        <source>The data has not been changed!</source>
        <translation>¡Los datos no han cambiado!</translation>
    </message>
    <message>
        <source>The read was interrupted by another job, please read again!</source>
        <translation>La lectura fue interrumpida por otra tarea, ¡vuelva a leer!</translation>
    </message>
    <message>
        <source>The save was interrupted, please read the device again!</source>
        <translation>Se interrumpió el guardado, ¡vuelva a leer el dispositivo!</translation>
    </message>
    <message>
        <source>The save was stopped before its turn came: nothing of it has been sent!</source>
        <translation>El guardado se detuvo antes de llegar su turno: ¡no se ha enviado nada de él!</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>NetworkConfigDlg</name>
    <message>
        <source>Local Network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Cloud Server</source>
        <translation>Servidor en la nube</translation>
    </message>
    <message>
        <source>DNS Server</source>
        <translation>Servidor DNS</translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation>Acceder al servidor por nombre de dominio</translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation>Acceder al servidor por IP estática</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Información del servidor</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Nombre de dominio:</translation>
    </message>
    <message>
        <source>Server IP Address:</source>
        <translation>Dirección IP del servidor:</translation>
    </message>
    <message>
        <source>Domain Name By Router:</source>
        <translation>Nombre de dominio por router:</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation>Token de acceso:</translation>
    </message>
    <message>
        <source>Network Address</source>
        <translation>Dirección de red</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The mac address is empty!</source>
        <translation>¡La dirección MAC está vacía!</translation>
    </message>
    <message>
        <source>The mac address is invalid!</source>
        <translation>¡La dirección MAC no es válida!</translation>
    </message>
    <message>
        <source>The mac address has not been added yet!</source>
        <translation>¡La dirección MAC aún no se ha añadido!</translation>
    </message>
    <message>
        <source>Please input mac address!</source>
        <translation>¡Introduzca la dirección MAC!</translation>
    </message>
    <message>
        <source>The mac address is invalid,please input again!</source>
        <translation>La dirección MAC no es válida, ¡introdúzcala de nuevo!</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>¡Introduzca la dirección IP del servidor!</translation>
    </message>
    <message>
        <source>Please select domain name!</source>
        <translation>¡Seleccione el nombre de dominio!</translation>
    </message>
    <message>
        <source>Registering...,please wait a moment</source>
        <translation>Registrando..., espere un momento</translation>
    </message>
    <message>
        <source>The server address is invalid!</source>
        <translation>¡La dirección del servidor no es válida!</translation>
    </message>
    <message>
        <source>Get Registration Token (Time Out)!</source>
        <translation>¡Obtener token de registro (tiempo agotado)!</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>correcto.</translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation>La contraseña debe tener 4 caracteres, ¡introdúzcala de nuevo!</translation>
    </message>
    <message>
        <source>Please input domain name by router!</source>
        <translation>¡Introduzca el nombre de dominio por router!</translation>
    </message>
    <message>
        <source>Please input host ip!</source>
        <translation>¡Introduzca la IP del host!</translation>
    </message>
</context>
<context>
    <name>NetworkInterface</name>
    <message>
        <source>Network Interface</source>
        <translation>Interfaz de red</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>LAN Interface</source>
        <translation>Interfaz LAN</translation>
    </message>
    <message>
        <source>DHCP(Obtain an IP address automatically from the network)</source>
        <translation>DHCP (obtener una dirección IP automáticamente de la red)</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP estática</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Máscara:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Puerta de enlace:</translation>
    </message>
    <message>
        <source>Server Function<byte value="xd"/>

</source>
        <translation>Función de servidor<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>By configuring the server function, you can link your system to the internet,and you can use your mobile app to control your system.You can also program your devices remotely.<byte value="xd"/>
</source>
        <translation>Configurando la función de servidor puede conectar su sistema a Internet y controlarlo con la app móvil. También puede programar sus dispositivos a distancia.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>To do that, configure the server information as the following:<byte value="xd"/>
</source>
        <translation>Para ello, configure la información del servidor como se indica:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>In server information, enable the server function by clicking on Enable, and select one Kez server from the Server IP Address List.<byte value="xd"/>
</source>
        <translation>En Información del servidor, active la función de servidor pulsando Activar y seleccione un servidor Kez de la lista de direcciones IP de servidor.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Create any 4-digitServer Password; then press Save.<byte value="xd"/>

</source>
        <translation>Cree una contraseña de servidor de 4 dígitos y pulse Guardar.<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>Lan Interface<byte value="xd"/>

</source>
        <translation>Interfaz LAN<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>In Lan Interface, select the DHCP Setting or select the Static IP and input your network information manually. Set the IP Address, Subnet Mask, and Gateway; then Press Save.<byte value="xd"/>
</source>
        <translation>En Interfaz LAN, seleccione el ajuste DHCP o seleccione IP estática e introduzca manualmente los datos de su red. Configure la dirección IP, la máscara de subred y la puerta de enlace y pulse Guardar.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>You need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software.<byte value="xd"/>
</source>
        <translation>Debe pulsar el botón PRG del módulo durante 7 segundos para que el software pueda guardar la nueva configuración de red.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;LAN interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>

&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Se modificará la configuración de la interfaz LAN, ¿desea cambiarla?<byte value="xd"/>
Haga clic en &apos;Sí&apos; para reiniciar el dispositivo y usar la nueva configuración.<byte value="xd"/>
Haga clic en &apos;No&apos; para volver.<byte value="xd"/>

&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;How to restore the factory setting ?<byte value="xd"/>
Press the PRG button 15s without stopping, the device will be restored to the factory setting 192.168.1.200.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;¿Cómo restaurar la configuración de fábrica?<byte value="xd"/>
Mantenga pulsado el botón PRG durante 15 s sin soltarlo; el dispositivo se restaurará a la configuración de fábrica 192.168.1.200.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Please input ip address!</source>
        <translation>¡Introduzca la dirección IP!</translation>
    </message>
    <message>
        <source>Please input mask!</source>
        <translation>¡Introduzca la máscara!</translation>
    </message>
    <message>
        <source>Please input gateway!</source>
        <translation>¡Introduzca la puerta de enlace!</translation>
    </message>
    <message>
        <source>LAN and WAN ports must be set to different network segments.</source>
        <translation>Los puertos LAN y WAN deben estar en segmentos de red distintos.</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Servidor DHCP</translation>
    </message>
    <message>
        <source>DHCP Service</source>
        <translation>Servicio DHCP</translation>
    </message>
    <message>
        <source>The dhcp service will provide automatic address allocation service to the LAN port. Please ensure that only one device in the LAN network has enabled this service.<byte value="xd"/>
</source>
        <translation>El servicio DHCP asignará direcciones automáticamente en el puerto LAN. Asegúrese de que solo un dispositivo de la red LAN tenga activado este servicio.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>WAN Interface</source>
        <translation>Interfaz WAN</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;How to restore the factory setting ?<byte value="xd"/>
Press the Reset button 15s without stopping,then release the button,the device will be restored to the factory setting.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;¿Cómo restaurar la configuración de fábrica?<byte value="xd"/>
Mantenga pulsado el botón Reset durante 15 s sin soltarlo y luego suéltelo; el dispositivo se restaurará a la configuración de fábrica.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;LAN interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting,it will take a few seconds.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>

&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Se modificará la configuración de la interfaz LAN, ¿desea cambiarla?<byte value="xd"/>
Haga clic en &apos;Sí&apos; para reiniciar el dispositivo y usar la nueva configuración; tardará unos segundos.<byte value="xd"/>
Haga clic en &apos;No&apos; para volver.<byte value="xd"/>

&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;WAN interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting,it will take a few seconds.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>

&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Se modificará la configuración de la interfaz WAN, ¿desea cambiarla?<byte value="xd"/>
Haga clic en &apos;Sí&apos; para reiniciar el dispositivo y usar la nueva configuración; tardará unos segundos.<byte value="xd"/>
Haga clic en &apos;No&apos; para volver.<byte value="xd"/>

&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Wan Interface<byte value="xd"/>

</source>
        <translation>Interfaz WAN<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>In Wan Interface, select the DHCP Setting or select the Static IP and input your network information manually. Set the IP Address, Subnet Mask, and Gateway; then Press Save.<byte value="xd"/>
</source>
        <translation>En Interfaz WAN, seleccione el ajuste DHCP o seleccione IP estática e introduzca manualmente los datos de su red. Configure la dirección IP, la máscara de subred y la puerta de enlace y pulse Guardar.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>NetworkParameters</name>
    <message>
        <source>Network Parameters</source>
        <translation>Parámetros de red</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Route IP Address:</source>
        <translation>Dirección IP del router:</translation>
    </message>
    <message>
        <source>IP MAC:</source>
        <translation>IP MAC:</translation>
    </message>
    <message>
        <source>DMX:</source>
        <translation>DMX:</translation>
    </message>
    <message>
        <source>DMX Port:</source>
        <translation>Puerto DMX:</translation>
    </message>
</context>
<context>
    <name>NoiseItem</name>
    <message>
        <source>The noise has been changed!</source>
        <translation>¡Se ha cambiado el ruido!</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
</context>
<context>
    <name>OTAUpgradeDlg</name>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>OTA Upgrade</source>
        <translation>Actualización OTA</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>ModelId:</source>
        <translation>ID de modelo:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>EnpointId:</source>
        <translation>ID de endpoint:</translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation>Ruta del archivo de actualización:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>¡Seleccione la red local!</translation>
    </message>
    <message>
        <source>Please select upgrade file!</source>
        <translation>¡Seleccione el archivo de actualización!</translation>
    </message>
    <message>
        <source>The %1 is being upgraded in the background mode!</source>
        <translation>¡%1 se está actualizando en segundo plano!</translation>
    </message>
    <message>
        <source>The upgrade file is too large!</source>
        <translation>¡El archivo de actualización es demasiado grande!</translation>
    </message>
    <message>
        <source>Prepare for sending ota upgrading file.</source>
        <translation>Preparando el envío del archivo de actualización OTA.</translation>
    </message>
    <message>
        <source>Prepare for sending ota upgrading file (Time Out)!</source>
        <translation>¡Preparando el envío del archivo de actualización OTA (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress.</source>
        <translation>Enviando el archivo de actualización OTA.</translation>
    </message>
    <message>
        <source>Failed to open ota upgrading file!</source>
        <translation>¡No se pudo abrir el archivo de actualización OTA!</translation>
    </message>
    <message>
        <source>The ota upgrading file can not be empty!</source>
        <translation>¡El archivo de actualización OTA no puede estar vacío!</translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress(%1/%2).</source>
        <translation>Enviando el archivo de actualización OTA (%1/%2).</translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file.</source>
        <translation>Esperando a que la pasarela guarde el archivo de actualización OTA.</translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file (Time Out)!</source>
        <translation>¡Esperando a que la pasarela guarde el archivo de actualización OTA (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Enable ota upgrading.</source>
        <translation>Activar la actualización OTA.</translation>
    </message>
    <message>
        <source>Enable ota upgrading (Time Out)!</source>
        <translation>¡Activar la actualización OTA (tiempo agotado)!</translation>
    </message>
    <message>
        <source>The gateway will enter background mode to upgrade %1.</source>
        <translation>La pasarela pasará a segundo plano para actualizar %1.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>%1/%2(background mode).</source>
        <translation>%1/%2 (segundo plano).</translation>
    </message>
    <message>
        <source>%1 has been upgraded successfully.</source>
        <translation>%1 se ha actualizado correctamente.</translation>
    </message>
    <message>
        <source>Failed to upgrade %1.</source>
        <translation>No se pudo actualizar %1.</translation>
    </message>
</context>
<context>
    <name>OrvelGalleryDlg</name>
    <message>
        <source>Gallery</source>
        <translation>Galería</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The picture has not been changed!</source>
        <translation>¡La imagen no se ha cambiado!</translation>
    </message>
</context>
<context>
    <name>OrvelMainPictureCtrl</name>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Device</source>
        <translation>&amp;Eliminar el dispositivo seleccionado</translation>
    </message>
</context>
<context>
    <name>OrvelPagesShowDlg</name>
    <message>
        <source>Edit Main Picture</source>
        <translation>Editar imagen principal</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Modify Main Picture</source>
        <translation>Modificar imagen principal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Los datos han cambiado, ¿desea guardarlos?</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
</context>
<context>
    <name>OtaServer</name>
    <message>
        <source>failed to open firmware.</source>
        <translation>no se pudo abrir el firmware.</translation>
    </message>
    <message>
        <source>Device is connected,starting to send firmware...</source>
        <translation>Dispositivo conectado, empezando a enviar el firmware...</translation>
    </message>
    <message>
        <source>failed to read firmware.</source>
        <translation>no se pudo leer el firmware.</translation>
    </message>
    <message>
        <source>Firmware data sent completely. Waiting for disconnect...</source>
        <translation>Datos de firmware enviados por completo. Esperando la desconexión...</translation>
    </message>
    <message>
        <source>socket error: %1</source>
        <translation>error de socket: %1</translation>
    </message>
    <message>
        <source>the server has been closed.</source>
        <translation>el servidor se ha cerrado.</translation>
    </message>
    <message>
        <source>the device stopped responding.</source>
        <translation>el dispositivo ha dejado de responder.</translation>
    </message>
</context>
<context>
    <name>OtherTemplate2</name>
    <message>
        <source>TRV Gateway</source>
        <translation>Pasarela TRV</translation>
    </message>
    <message>
        <source>Reset TRV Gateway</source>
        <translation>Restablecer pasarela TRV</translation>
    </message>
    <message>
        <source>Refresh All TRV Devices</source>
        <translation>Actualizar todos los dispositivos TRV</translation>
    </message>
    <message>
        <source>TRV Channels</source>
        <translation>Canales TRV</translation>
    </message>
    <message>
        <source>Save Comment</source>
        <translation>Guardar comentario</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>TRV NO.</source>
        <translation>N.º de TRV</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>TRV ID</source>
        <translation>ID de TRV</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID de producto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>Setting Temperature(°C)</source>
        <translation>Temperatura de consigna (°C)</translation>
    </message>
    <message>
        <source>Room Temperature(°C)</source>
        <translation>Temperatura de la habitación (°C)</translation>
    </message>
    <message>
        <source>Battery Voltage(V)</source>
        <translation>Tensión de la batería (V)</translation>
    </message>
    <message>
        <source>Please select the item you want to delete!</source>
        <translation>¡Seleccione el elemento que desea eliminar!</translation>
    </message>
</context>
<context>
    <name>OtherTemplate3</name>
    <message>
        <source>AC Mode</source>
        <translation>Modo de A/A</translation>
    </message>
    <message>
        <source>(S)</source>
        <translation>(S)</translation>
    </message>
    <message>
        <source>Unit Protection</source>
        <translation>Protección de la unidad</translation>
    </message>
    <message>
        <source>Mode Protection Delay:</source>
        <translation>Retardo de protección de modo:</translation>
    </message>
    <message>
        <source>Mode Off Delay:</source>
        <translation>Retardo de apagado de modo:</translation>
    </message>
    <message>
        <source>Please select mode off delay!</source>
        <translation>¡Seleccione el retardo de apagado de modo!</translation>
    </message>
    <message>
        <source>Mode On Delay:</source>
        <translation>Retardo de encendido de modo:</translation>
    </message>
    <message>
        <source>Please select mode on delay!</source>
        <translation>¡Seleccione el retardo de encendido de modo!</translation>
    </message>
    <message>
        <source>FAN On Delay:</source>
        <translation>Retardo de encendido del ventilador:</translation>
    </message>
    <message>
        <source>Please select fan on delay!</source>
        <translation>¡Seleccione el retardo de encendido del ventilador!</translation>
    </message>
    <message>
        <source>VAV Opening Voltage Setting</source>
        <translation>Ajuste de tensión de apertura VAV</translation>
    </message>
    <message>
        <source>High:</source>
        <translation>Alta:</translation>
    </message>
    <message>
        <source>Please select high voltage!</source>
        <translation>¡Seleccione la tensión alta!</translation>
    </message>
    <message>
        <source>Medium:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Please select medium voltage!</source>
        <translation>¡Seleccione la tensión media!</translation>
    </message>
    <message>
        <source>Low:</source>
        <translation>Baja:</translation>
    </message>
    <message>
        <source>Please select low voltage!</source>
        <translation>¡Seleccione la tensión baja!</translation>
    </message>
    <message>
        <source>(V)</source>
        <translation>(V)</translation>
    </message>
    <message>
        <source>CPH Time Setting</source>
        <translation>Ajuste de tiempo CPH</translation>
    </message>
    <message>
        <source>CPH Time:</source>
        <translation>Tiempo CPH:</translation>
    </message>
    <message>
        <source>(1 means continuous opening)</source>
        <translation>(1 significa apertura continua)</translation>
    </message>
    <message>
        <source>AUX Relay:AUX(*W2)HEAT2/AUX(*Y2)COOL2</source>
        <translation>Relé AUX:AUX(*W2)HEAT2/AUX(*Y2)COOL2</translation>
    </message>
    <message>
        <source>Typical Recommended CPH Values</source>
        <translation>Valores CPH típicos recomendados</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>Cool2</source>
        <translation>Frío 2</translation>
    </message>
    <message>
        <source>Heat2</source>
        <translation>Calor 2</translation>
    </message>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>Reverse Valve O/B</source>
        <translation>Válvula inversora O/B</translation>
    </message>
    <message>
        <source>Please select ac mode function switch%1!</source>
        <translation>¡Seleccione la función del interruptor%1 del modo de A/A!</translation>
    </message>
    <message>
        <source>Switch%1(Sequence Running Time(min))</source>
        <translation>Interruptor%1 (tiempo de ejecución de la secuencia (min))</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Función:</translation>
    </message>
    <message>
        <source>Please select ac mode %1 switch%2!</source>
        <translation>¡Seleccione el interruptor%2 del modo de A/A %1!</translation>
    </message>
</context>
<context>
    <name>OtherTemplate5</name>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Motionless</source>
        <translation>Sin movimiento</translation>
    </message>
    <message>
        <source>Action Type:</source>
        <translation>Tipo de acción:</translation>
    </message>
    <message>
        <source>Report Time Delay</source>
        <translation>Retardo de notificación</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Tiempo de retardo:</translation>
    </message>
    <message>
        <source>(S)</source>
        <translation>(S)</translation>
    </message>
    <message>
        <source>Action Time Delay</source>
        <translation>Retardo de la acción</translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation>Tiempo de retardo (hh:mm:ss):</translation>
    </message>
    <message>
        <source>Object Of Current Action Type</source>
        <translation>Objetos del tipo de acción actual</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Input Object NO From</source>
        <translation>Introducir N.º de objeto desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Please select motionless action type!</source>
        <translation>¡Seleccione el tipo de acción sin movimiento!</translation>
    </message>
</context>
<context>
    <name>PageHomepageBMSInformation</name>
    <message>
        <source>0-10V Input</source>
        <translation>Entrada 0-10V</translation>
    </message>
    <message>
        <source>4-20mA Input</source>
        <translation>Entrada 4-20mA</translation>
    </message>
    <message>
        <source>Temperature Sensor</source>
        <translation>Sensor de temperatura</translation>
    </message>
    <message>
        <source>Digital Input</source>
        <translation>Entrada digital</translation>
    </message>
    <message>
        <source>Digital Output</source>
        <translation>Salida digital</translation>
    </message>
    <message>
        <source>Analog Output</source>
        <translation>Salida analógica</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Measure Low</source>
        <translation>Medida mínima</translation>
    </message>
    <message>
        <source>Measure High</source>
        <translation>Medida máxima</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>Please input a valid range value!</source>
        <translation>¡Introduzca un rango de valores válido!</translation>
    </message>
</context>
<context>
    <name>PageHomepageEnergyMeter</name>
    <message>
        <source>Pexa</source>
        <translation>Pexa</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>3 Phase Meter</source>
        <translation>Contador trifásico</translation>
    </message>
    <message>
        <source>Data Source </source>
        <translation>Origen de datos </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Grade Price</source>
        <translation>Precio por tramos</translation>
    </message>
    <message>
        <source>Tier Power Level(KWH)</source>
        <translation>Nivel de potencia por tramo (KWH)</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>PageHomepageSecurity</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation>Módulo de seguridad</translation>
    </message>
    <message>
        <source>Zone NO</source>
        <translation>N.º de zona</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>PageHomepageSensorInformation</name>
    <message>
        <source>CH1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>CH2</source>
        <translation>CH2</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>MOVIMIENTO</translation>
    </message>
    <message>
        <source>Dry Contact Type </source>
        <translation>Tipo de contacto seco </translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>NO MOVE</source>
        <translation>SIN MOVIMIENTO</translation>
    </message>
</context>
<context>
    <name>PageHomepageWaterManagerInformation</name>
    <message>
        <source>Water Meter</source>
        <translation>Contador de agua</translation>
    </message>
    <message>
        <source>Water Temp</source>
        <translation>Temperatura del agua</translation>
    </message>
    <message>
        <source>Water Tank</source>
        <translation>Depósito de agua</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>Bomba de agua</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Min Capacity</source>
        <translation>Capacidad mínima</translation>
    </message>
    <message>
        <source>Max Capacity</source>
        <translation>Capacidad máxima</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>Please input a valid range value!</source>
        <translation>¡Introduzca un rango de valores válido!</translation>
    </message>
</context>
<context>
    <name>PageHomepageWeatherStation</name>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Data Source </source>
        <translation>Origen de datos </translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Server IP/Domain Name</source>
        <translation>IP/nombre de dominio del servidor</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerApplianceInformation</name>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerEdit</name>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la habitación</translation>
    </message>
    <message>
        <source>Room Picture</source>
        <translation>Imagen de la habitación</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>A/A</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Suelo radiante</translation>
    </message>
    <message>
        <source>Motors</source>
        <translation>Motores</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Ambientes</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Electrodomésticos</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerLightingInformation</name>
    <message>
        <source>On/Off</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>HSB RGB</source>
        <translation>HSB RGB</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Dali DT8</source>
        <translation>Dali DT8</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>W Channel</source>
        <translation>Canal W</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMedia</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Media Devices</source>
        <translation>Dispositivos multimedia</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMediaManualRemote</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation>Mando manual</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMoodsInformation</name>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Please add light</source>
        <translation>Añada una luz</translation>
    </message>
    <message>
        <source>AC 1</source>
        <translation>A/A 1</translation>
    </message>
    <message>
        <source>Please add ac 1</source>
        <translation>Añada el A/A 1</translation>
    </message>
    <message>
        <source>AC 2</source>
        <translation>A/A 2</translation>
    </message>
    <message>
        <source>Please add ac 2</source>
        <translation>Añada el A/A 2</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Suelo radiante</translation>
    </message>
    <message>
        <source>Please add floor heat</source>
        <translation>Añada un suelo radiante</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Please add music</source>
        <translation>Añada música</translation>
    </message>
    <message>
        <source>Motors</source>
        <translation>Motores</translation>
    </message>
    <message>
        <source>Please add motor</source>
        <translation>Añada un motor</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMotorInformation</name>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation>Interruptor de cortina/motor Q9 antiguo</translation>
    </message>
    <message>
        <source>Blinds QV480</source>
        <translation>Persianas QV480</translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation>Motores con realimentación de posición</translation>
    </message>
    <message>
        <source>Kez Relays/Shutters</source>
        <translation>Relés/persianas Kez</translation>
    </message>
    <message>
        <source>3rd Party Serial Motor</source>
        <translation>Motor serie de terceros</translation>
    </message>
    <message>
        <source>Motors With 3 Relays Controlers</source>
        <translation>Motores con controladores de 3 relés</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Disconnect To Stop</source>
        <translation>Desconectar para detener</translation>
    </message>
    <message>
        <source>Connect To Stop</source>
        <translation>Conectar para detener</translation>
    </message>
    <message>
        <source>Exchange The Command</source>
        <translation>Intercambiar el comando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop Connect</source>
        <translation>Detener conexión</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMusic</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Kez Audio Matrix</source>
        <translation>Kez Audio Matrix</translation>
    </message>
    <message>
        <source>Kez Wifi Player</source>
        <translation>Kez Wifi Player</translation>
    </message>
    <message>
        <source>Music Select</source>
        <translation>Selección de música</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>PageSettingAbout</name>
    <message>
        <source>The phone app is our free application for the remote control of smart products; see its privacy statement for how it treats your data.</source>
        <translation>La app del teléfono es nuestra aplicación gratuita para el control remoto de productos inteligentes; consulte su declaración de privacidad para saber cómo trata sus datos.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Vendor/Agent Information</source>
        <translation>Información del distribuidor/agente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation>Versión de la base de datos</translation>
    </message>
    <message>
        <source>Database Information</source>
        <translation>Información de la base de datos</translation>
    </message>
</context>
<context>
    <name>PageSettingChangeDeviceAddress</name>
    <message>
        <source>Please input the complete content</source>
        <translation>Introduzca el contenido completo</translation>
    </message>
    <message>
        <source>The ID must be between 1 and 254!</source>
        <translation>¡El ID debe estar entre 1 y 254!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
    <message>
        <source>Change successfully</source>
        <translation>Cambio realizado correctamente</translation>
    </message>
</context>
<context>
    <name>PageSettingHomepage</name>
    <message>
        <source>Moods</source>
        <translation>Ambientes</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Energy Meter</source>
        <translation>Contador de energía</translation>
    </message>
    <message>
        <source>Weather Station</source>
        <translation>Estación meteorológica</translation>
    </message>
    <message>
        <source>Health Sensor</source>
        <translation>Sensor de salud</translation>
    </message>
    <message>
        <source>Homepage Devices</source>
        <translation>Dispositivos de la página de inicio</translation>
    </message>
    <message>
        <source>Water Manager</source>
        <translation>Gestor de agua</translation>
    </message>
    <message>
        <source>BMS</source>
        <translation>BMS</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipos</translation>
    </message>
</context>
<context>
    <name>PageSettingNetwork</name>
    <message>
        <source>Enable device join,you need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software!</source>
        <translation>Para permitir la incorporación de dispositivos, ¡pulse el botón PRG del módulo durante 7 segundos para que el software pueda guardar la nueva configuración de red!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP del servidor</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>allows to connect via moblie network</source>
        <translation>permite conectarse a través de la red móvil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Antiguo</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Project Network Options</source>
        <translation>Opciones de red del proyecto</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Domain Name(By Router)</source>
        <translation>Nombre de dominio (por router)</translation>
    </message>
    <message>
        <source>Device refresh network connection options</source>
        <translation>Opciones de conexión de red para actualizar dispositivos</translation>
    </message>
    <message>
        <source>Server request options</source>
        <translation>Opciones de solicitud al servidor</translation>
    </message>
    <message>
        <source>This save will also synchronize the modification of information in the device</source>
        <translation>Al guardar también se sincronizará la modificación de la información en el dispositivo</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>¡Introduzca la dirección IP del servidor!</translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation>¡Introduzca el nombre de dominio!</translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation>La contraseña debe tener 4 caracteres, ¡introdúzcala de nuevo!</translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation>Sincronizado correctamente</translation>
    </message>
    <message>
        <source>Failed to change project!</source>
        <translation>¡No se pudo cambiar de proyecto!</translation>
    </message>
    <message>
        <source>Change project successfully</source>
        <translation>Proyecto cambiado correctamente</translation>
    </message>
    <message>
        <source>The password can only hold printable ASCII characters (letters, digits, space and symbols), please input again!</source>
        <translation>La contraseña solo puede contener caracteres ASCII imprimibles (letras, dígitos, espacio y símbolos), ¡introdúzcala de nuevo!</translation>
    </message>
</context>
<context>
    <name>PageSettingProject</name>
    <message>
        <source>Add Project</source>
        <translation>Añadir proyecto</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation>¡El nombre del proyecto no es válido!</translation>
    </message>
    <message>
        <source>Please select database!</source>
        <translation>¡Seleccione la base de datos!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip)</source>
        <translation>Archivos comprimidos(*.zip)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The imported compressed file is invalid.</source>
        <translation>El archivo comprimido importado no es válido.</translation>
    </message>
    <message>
        <source>Failed to import the projects!</source>
        <translation>¡No se pudieron importar los proyectos!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Failed to create the project database!</source>
        <translation>¡No se pudo crear la base de datos del proyecto!</translation>
    </message>
    <message>
        <source>Failed to pack the projects!</source>
        <translation>¡No se pudieron empaquetar los proyectos!</translation>
    </message>
</context>
<context>
    <name>PageSettingProjectInformation</name>
    <message>
        <source>Project Name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Electricity Price</source>
        <translation>Precio de la electricidad</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation>¡El nombre del proyecto no es válido!</translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation>El nombre del proyecto ya existe</translation>
    </message>
    <message>
        <source>Failed to rename the project!</source>
        <translation>¡No se pudo cambiar el nombre del proyecto!</translation>
    </message>
</context>
<context>
    <name>PageSettingRoomManager</name>
    <message>
        <source>Are you sure to delete room %1 and all the information associated with it?</source>
        <translation>¿Seguro que desea eliminar la habitación %1 y toda la información asociada?</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>PictureCell</name>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>PictureCells</name>
    <message>
        <source>Image Files(*.bmp *.png *.gif *.jpg)</source>
        <translation>Archivos de imagen(*.bmp *.png *.gif *.jpg)</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>Esta página aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
</context>
<context>
    <name>ProjectAddDlg</name>
    <message>
        <source>Project Add</source>
        <translation>Añadir proyecto</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Añadir proyecto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Please enter the complete content</source>
        <translation>Introduzca el contenido completo</translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation>El nombre del proyecto ya existe</translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation>¡El nombre del proyecto no es válido!</translation>
    </message>
</context>
<context>
    <name>ProjectDialog</name>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Zone NO</source>
        <translation>N.º de zona</translation>
    </message>
    <message>
        <source>The project list (project.xml) could not be read!</source>
        <translation>¡No se pudo leer la lista de proyectos (project.xml)!</translation>
    </message>
</context>
<context>
    <name>ProjectDownloadDlg</name>
    <message>
        <source>Project Download</source>
        <translation>Descarga del proyecto</translation>
    </message>
    <message>
        <source>Enter the code from sending device</source>
        <translation>Introduzca el código del dispositivo emisor</translation>
    </message>
    <message>
        <source>Download Server</source>
        <translation>Servidor de descarga</translation>
    </message>
    <message>
        <source>Download Device</source>
        <translation>Dispositivo de descarga</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>Invalid code,please input new value!</source>
        <translation>Código no válido, ¡introduzca un nuevo valor!</translation>
    </message>
    <message>
        <source>Downloading...,please wait a moment</source>
        <translation>Descargando..., espere un momento</translation>
    </message>
    <message>
        <source>Failed to open file!</source>
        <translation>¡No se pudo abrir el archivo!</translation>
    </message>
    <message>
        <source>Failed to start server(%1:%2)!</source>
        <translation>¡No se pudo iniciar el servidor (%1:%2)!</translation>
    </message>
    <message>
        <source>Receive the data successfully.</source>
        <translation>Datos recibidos correctamente.</translation>
    </message>
    <message>
        <source>The receiving database is invalid.</source>
        <translation>La base de datos recibida no es válida.</translation>
    </message>
    <message>
        <source>Failed to import the projects!</source>
        <translation>¡No se pudieron importar los proyectos!</translation>
    </message>
</context>
<context>
    <name>ProjectPlatform</name>
    <message>
        <source>Project Setting</source>
        <translation>Ajustes del proyecto</translation>
    </message>
    <message>
        <source>Rooms Manager</source>
        <translation>Gestor de habitaciones</translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation>Escena pública</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Dirección del dispositivo</translation>
    </message>
    <message>
        <source>Network Setting</source>
        <translation>Ajustes de red</translation>
    </message>
    <message>
        <source>Homepage Setting</source>
        <translation>Ajustes de la página de inicio</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>Información del proyecto</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Editar habitación</translation>
    </message>
    <message>
        <source>RoomManager Light Information</source>
        <translation>Información de iluminación de la habitación</translation>
    </message>
    <message>
        <source>AC Information</source>
        <translation>Información de A/A</translation>
    </message>
    <message>
        <source>Floor Heat Information</source>
        <translation>Información de suelo radiante</translation>
    </message>
    <message>
        <source>Motor Information</source>
        <translation>Información de motores</translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation>Mando manual</translation>
    </message>
    <message>
        <source>Sensor Information</source>
        <translation>Información de sensores</translation>
    </message>
    <message>
        <source>RoomManager Moods Information</source>
        <translation>Información de ambientes de la habitación</translation>
    </message>
    <message>
        <source>RoomManager Diy Command</source>
        <translation>Comandos personalizados de la habitación</translation>
    </message>
    <message>
        <source>Homepage Moods Information</source>
        <translation>Información de ambientes de la página de inicio</translation>
    </message>
    <message>
        <source>Homepage Diy Command</source>
        <translation>Comandos personalizados de la página de inicio</translation>
    </message>
    <message>
        <source>Appliance Information</source>
        <translation>Información de electrodomésticos</translation>
    </message>
    <message>
        <source>Health Sensor Information</source>
        <translation>Información del sensor de salud</translation>
    </message>
    <message>
        <source>Water Manager Information</source>
        <translation>Información del gestor de agua</translation>
    </message>
    <message>
        <source>BMS Information</source>
        <translation>Información BMS</translation>
    </message>
    <message>
        <source>Homepage Light Information</source>
        <translation>Información de iluminación de la página de inicio</translation>
    </message>
    <message>
        <source>Equipment Information</source>
        <translation>Información de equipos</translation>
    </message>
    <message>
        <source>Project Config</source>
        <translation>Configuración del proyecto</translation>
    </message>
    <message>
        <source>Failed to change project!</source>
        <translation>¡No se pudo cambiar de proyecto!</translation>
    </message>
    <message>
        <source>Change project successfully</source>
        <translation>Proyecto cambiado correctamente</translation>
    </message>
</context>
<context>
    <name>ProjectRowWriter</name>
    <message>
        <source>The project could not be updated: %1</source>
        <translation>No se ha podido actualizar el proyecto: %1</translation>
    </message>
    <message>
        <source>%1 gave up the homepage.</source>
        <translation>%1 ha dejado la página de inicio.</translation>
    </message>
    <message>
        <source>%1 gave up the room %2.</source>
        <translation>%1 ha dejado la habitación %2.</translation>
    </message>
</context>
<context>
    <name>ProjectRows</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Zone %1 of %2-%3</source>
        <translation>Zona %1 de %2-%3</translation>
    </message>
    <message>
        <source>Nothing was saved: the project holds %1 of one thing.</source>
        <translation>No se ha guardado nada: el proyecto tiene %1 de una misma cosa.</translation>
    </message>
    <message>
        <source>The security module %1</source>
        <translation>El módulo de seguridad %1</translation>
    </message>
    <message>
        <source>Nothing was saved: channel %1 is on the homepage already as tbl_project_light row %2; its light stays in %3.</source>
        <translation>No se ha guardado nada: el canal %1 ya está en la página de inicio como la fila %2 de tbl_project_light; su luz se queda en %3.</translation>
    </message>
    <message>
        <source>The number of lights in the homepage exceeds the limit(12)!</source>
        <translation>¡El número de luces en la página de inicio supera el límite (12)!</translation>
    </message>
</context>
<context>
    <name>ProjectSelectDlg</name>
    <message>
        <source>Project Select</source>
        <translation>Selección de proyecto</translation>
    </message>
</context>
<context>
    <name>ProjectUploadDlg</name>
    <message>
        <source>Project Upload</source>
        <translation>Subida del proyecto</translation>
    </message>
    <message>
        <source>Please select upload method</source>
        <translation>Seleccione el método de subida</translation>
    </message>
    <message>
        <source>Send To Server</source>
        <translation>Enviar al servidor</translation>
    </message>
    <message>
        <source>Send To Other Device</source>
        <translation>Enviar a otro dispositivo</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Code:%1</source>
        <translation>Código:%1</translation>
    </message>
    <message>
        <source>Failed to pack the projects!</source>
        <translation>¡No se pudieron empaquetar los proyectos!</translation>
    </message>
    <message>
        <source>Uploading...,please wait a moment</source>
        <translation>Subiendo..., espere un momento</translation>
    </message>
    <message>
        <source>Enter this code in receiving device</source>
        <translation>Introduzca este código en el dispositivo receptor</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>Enviando a %1</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>correcto.</translation>
    </message>
</context>
<context>
    <name>PublicSceneDlg</name>
    <message>
        <source>Public Scene</source>
        <translation>Escena pública</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Nombre de la escena</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>PublicSceneTemplate0</name>
    <message>
        <source>Channel Scene Setting</source>
        <translation>Ajuste de escenas de canal</translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation>N.º de escena:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Channel List Information</source>
        <translation>Información de la lista de canales</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Synchronously Modify Action</source>
        <translation>Modificar acción de forma sincronizada</translation>
    </message>
    <message>
        <source>Synchronously Modify State</source>
        <translation>Modificar estado de forma sincronizada</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>PushAlarmPage</name>
    <message>
        <source>External App Address Information</source>
        <translation>Información de dirección de la app externa</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Message Content</source>
        <translation>Contenido del mensaje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto Patch A</source>
        <translation>Parche automático A</translation>
    </message>
    <message>
        <source>Auto Patch B</source>
        <translation>Parche automático B</translation>
    </message>
    <message>
        <source>Local IR Code</source>
        <translation>Código IR local</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>In the area settings, you will divide your dimmer or relay channels into different areas according to your project installation.Each area will have its own scenes and sequences. For example, if you have an apartment with 2 bedrooms and all of its channels are connected to the same dimmer, then you can divide the dimmer channels into 2 areas, type a name for each area, and later you can set the scenes and sequences for each area separately.</source>
        <translation>En los ajustes de zona dividirá los canales de sus reguladores o relés en distintas zonas según la instalación de su proyecto. Cada zona tendrá sus propias escenas y secuencias. Por ejemplo, si tiene un apartamento con 2 dormitorios y todos sus canales están conectados al mismo regulador, puede dividir los canales del regulador en 2 zonas, escribir un nombre para cada zona y después configurar por separado las escenas y secuencias de cada zona.</translation>
    </message>
    <message>
        <source>-	Double-click on any dimmer or relay on the list.</source>
        <translation>-	Haga doble clic en cualquier regulador o relé de la lista.</translation>
    </message>
    <message>
        <source>-	Go to the Area tab.</source>
        <translation>-	Vaya a la pestaña Zona.</translation>
    </message>
    <message>
        <source>-	Press Area Setup.</source>
        <translation>-	Pulse Configuración de zonas.</translation>
    </message>
    <message>
        <source>-	By default, all channels are included in Area 1. Remove the channels that do not belong to this area by checking them and pressing the Left Arrow.</source>
        <translation>-	De forma predeterminada, todos los canales están incluidos en la zona 1. Quite los canales que no pertenecen a esta zona marcándolos y pulsando la flecha izquierda.</translation>
    </message>
    <message>
        <source>-	Press Create Area to add a new area.</source>
        <translation>-	Pulse Crear zona para añadir una zona nueva.</translation>
    </message>
    <message>
        <source>-	Insert the remaining channels into this area by pressing the Right Arrow.</source>
        <translation>-	Incluya los canales restantes en esta zona pulsando la flecha derecha.</translation>
    </message>
    <message>
        <source>-	When you have created all of your areas and assigned channels to them, press Save and then Exit to close your area settings.</source>
        <translation>-	Cuando haya creado todas las zonas y les haya asignado canales, pulse Guardar y después Salir para cerrar los ajustes de zona.</translation>
    </message>
    <message>
        <source>-	Press Area Comments and edit your area names; then press Save and Exit.</source>
        <translation>-	Pulse Comentarios de zona y edite los nombres de las zonas; después pulse Guardar y Salir.</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>¡No se pudo actualizar el proyecto!</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>VENTILADOR</translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation>Motores con realimentación de posición</translation>
    </message>
    <message>
        <source>Kez Relays/Shutters</source>
        <translation>Relés/persianas Kez</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>To last status before power off</source>
        <translation>Al último estado antes del corte de alimentación</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>On/Off Channel</source>
        <translation>Canal de encendido/apagado</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>The temperature has been changed!</source>
        <translation>¡Se ha cambiado la temperatura!</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>The flag has been changed!</source>
        <translation>¡Se ha cambiado el indicador!</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>The voltage has been changed!</source>
        <translation>¡Se ha cambiado la tensión!</translation>
    </message>
    <message>
        <source>Live Consumption</source>
        <translation>Consumo instantáneo</translation>
    </message>
    <message>
        <source>The live consumption has been changed!</source>
        <translation>¡Se ha cambiado el consumo instantáneo!</translation>
    </message>
    <message>
        <source>Monthly Consumption</source>
        <translation>Consumo mensual</translation>
    </message>
    <message>
        <source>The monthly consumption has been changed!</source>
        <translation>¡Se ha cambiado el consumo mensual!</translation>
    </message>
    <message>
        <source>Single-Phase Meter</source>
        <translation>Contador monofásico</translation>
    </message>
    <message>
        <source>Three-Phase Meter</source>
        <translation>Contador trifásico</translation>
    </message>
    <message>
        <source>Single/Three-Phase Meter</source>
        <translation>Contador monofásico/trifásico</translation>
    </message>
    <message>
        <source>ONE PHASE</source>
        <translation>MONOFÁSICO</translation>
    </message>
    <message>
        <source>THREE PHASE</source>
        <translation>TRIFÁSICO</translation>
    </message>
    <message>
        <source>Phase A Voltage</source>
        <translation>Tensión de la fase A</translation>
    </message>
    <message>
        <source>The phase A voltage has been changed!</source>
        <translation>¡Se ha cambiado la tensión de la fase A!</translation>
    </message>
    <message>
        <source>Phase B Voltage</source>
        <translation>Tensión de la fase B</translation>
    </message>
    <message>
        <source>The phase B voltage has been changed!</source>
        <translation>¡Se ha cambiado la tensión de la fase B!</translation>
    </message>
    <message>
        <source>Phase C Voltage</source>
        <translation>Tensión de la fase C</translation>
    </message>
    <message>
        <source>The phase C voltage has been changed!</source>
        <translation>¡Se ha cambiado la tensión de la fase C!</translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation>Nivel de brillo</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation>RGBW</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>White:</source>
        <translation>Blanco:</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Schedule List Information</source>
        <translation>Información de la lista de programaciones</translation>
    </message>
    <message>
        <source>DND:</source>
        <translation>No molestar:</translation>
    </message>
    <message>
        <source>Clean:</source>
        <translation>Limpieza:</translation>
    </message>
    <message>
        <source>Laundry:</source>
        <translation>Lavandería:</translation>
    </message>
    <message>
        <source>Clean/Laundry:</source>
        <translation>Limpieza/lavandería:</translation>
    </message>
    <message>
        <source>Bell:</source>
        <translation>Timbre:</translation>
    </message>
    <message>
        <source>DETECT</source>
        <translation>DETECCIÓN</translation>
    </message>
    <message>
        <source>NO DETECT</source>
        <translation>SIN DETECCIÓN</translation>
    </message>
    <message>
        <source>RF Output Command:</source>
        <translation>Comando de salida RF:</translation>
    </message>
    <message>
        <source>Scene Resume:</source>
        <translation>Recuperación de escena:</translation>
    </message>
    <message>
        <source>The scene a dimmer or relay module runs in each area when power returns after a failure; important for dimmers.</source>
        <translation>La escena que ejecuta un módulo regulador o de relés en cada zona cuando vuelve la alimentación tras un corte; importante para los reguladores.</translation>
    </message>
    <message>
        <source>Press Scene Resume and choose the scene before power off, or a specific scene number.</source>
        <translation>Pulse Recuperación de escena y elija la escena anterior al corte de alimentación o un número de escena específico.</translation>
    </message>
    <message>
        <source>Scene 0 turns all lights of the area off: advised in residential, not in commercial projects.</source>
        <translation>La escena 0 apaga todas las luces de la zona: recomendable en proyectos residenciales, no en comerciales.</translation>
    </message>
    <message>
        <source>Scene Setting:</source>
        <translation>Ajuste de escenas:</translation>
    </message>
    <message>
        <source>Choose the area, type the range From..To and press Confirm.</source>
        <translation>Elija la zona, escriba el rango Desde..Hasta y pulse Confirmar.</translation>
    </message>
    <message>
        <source>Press Scene Setup to edit the output brightness and the running (fade) time in minutes and seconds; press Comment to name the scenes.</source>
        <translation>Pulse Configuración de escena para editar el brillo de salida y el tiempo de ejecución (transición) en minutos y segundos; pulse Comentario para dar nombre a las escenas.</translation>
    </message>
    <message>
        <source>Areas and scenes let one command control many channels. Every area has scene 0, pre-programmed as scene off with all channels at 0%, which cannot be modified.</source>
        <translation>Las zonas y escenas permiten controlar muchos canales con un solo comando. Cada zona tiene la escena 0, preprogramada como escena de apagado con todos los canales al 0%, que no se puede modificar.</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Seleccionar dispositivos</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Sequences are used for light shows, mostly through DMX control, and for other uses such as security.</source>
        <translation>Las secuencias se usan para espectáculos de luz, sobre todo mediante control DMX, y para otros usos como la seguridad.</translation>
    </message>
    <message>
        <source>To edit: press the Sequence tab and the Sequence button, select the mode; press Comment to edit the name; press Step to edit the steps: the scene number and the step time in minutes, seconds and milliseconds of each step; press Save and then Exit.</source>
        <translation>Para editar: pulse la pestaña Secuencia y el botón Secuencia y seleccione el modo; pulse Comentario para editar el nombre; pulse Paso para editar los pasos: el número de escena y el tiempo de cada paso en minutos, segundos y milisegundos; pulse Guardar y después Salir.</translation>
    </message>
    <message>
        <source>Modes: Invalid (not used), Random, Forward and backward, Backward, Forward.</source>
        <translation>Modos: No válido (sin uso), Aleatorio, Adelante y atrás, Atrás, Adelante.</translation>
    </message>
    <message>
        <source>Times: Unlimited or 1 to 99. QTY Of Steps: how many steps the sequence runs.</source>
        <translation>Veces: Ilimitado o de 1 a 99. Cant. de pasos: cuántos pasos ejecuta la secuencia.</translation>
    </message>
    <message>
        <source>Some relay modules and some room-controller modules do not support sequences; most sequences can run in only one area at a time.</source>
        <translation>Algunos módulos de relés y algunos controladores de habitación no admiten secuencias; la mayoría de las secuencias solo pueden ejecutarse en una zona a la vez.</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutos</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 minutos</translation>
    </message>
    <message>
        <source>On White/Off Null</source>
        <translation>Encendido blanco/apagado ninguno</translation>
    </message>
    <message>
        <source>On Orange/Off White</source>
        <translation>Encendido naranja/apagado blanco</translation>
    </message>
    <message>
        <source>On White/Off Orange</source>
        <translation>Encendido blanco/apagado naranja</translation>
    </message>
    <message>
        <source>On Null/Off White</source>
        <translation>Encendido ninguno/apagado blanco</translation>
    </message>
    <message>
        <source>On Orange/Off Null</source>
        <translation>Encendido naranja/apagado ninguno</translation>
    </message>
    <message>
        <source>On Blue/Off Null</source>
        <translation>Encendido azul/apagado ninguno</translation>
    </message>
    <message>
        <source>On Orange/Off Blue</source>
        <translation>Encendido naranja/apagado azul</translation>
    </message>
    <message>
        <source>On White/Off Blue</source>
        <translation>Encendido blanco/apagado azul</translation>
    </message>
    <message>
        <source>On Blue/Off White</source>
        <translation>Encendido azul/apagado blanco</translation>
    </message>
    <message>
        <source>LED Luminance Setting</source>
        <translation>Ajuste de luminancia del LED</translation>
    </message>
    <message>
        <source>LED Showing Method</source>
        <translation>Modo de indicación del LED</translation>
    </message>
    <message>
        <source>Lock Screen Delay Time:</source>
        <translation>Tiempo de retardo del bloqueo de pantalla:</translation>
    </message>
    <message>
        <source>Enable Manual Lock</source>
        <translation>Activar bloqueo manual</translation>
    </message>
    <message>
        <source>LED Brightness Reduce Time:</source>
        <translation>Tiempo de reducción del brillo del LED:</translation>
    </message>
    <message>
        <source>LED Brightness Min:</source>
        <translation>Brillo mínimo del LED:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Display Turn Off Time:</source>
        <translation>Tiempo de apagado de la pantalla:</translation>
    </message>
    <message>
        <source>LED Brightness Max:</source>
        <translation>Brillo máximo del LED:</translation>
    </message>
    <message>
        <source>LCD/OLED Turn Off Time:</source>
        <translation>Tiempo de apagado LCD/OLED:</translation>
    </message>
    <message>
        <source>LCD Default Page:</source>
        <translation>Página predeterminada LCD:</translation>
    </message>
    <message>
        <source>Light Page 1</source>
        <translation>Página de luces 1</translation>
    </message>
    <message>
        <source>Light Page 2</source>
        <translation>Página de luces 2</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>A/A</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Suelo radiante</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>Brillo del LED:</translation>
    </message>
    <message>
        <source>LED-Low-Limit:</source>
        <translation>Límite inferior del LED:</translation>
    </message>
    <message>
        <source>LED-High-Limit:</source>
        <translation>Límite superior del LED:</translation>
    </message>
    <message>
        <source>Dim LED After:</source>
        <translation>Atenuar LED después de:</translation>
    </message>
    <message>
        <source>Turn Off Backlight If No In Use:</source>
        <translation>Apagar la retroiluminación si no se usa:</translation>
    </message>
    <message>
        <source>Back Light Setting</source>
        <translation>Ajuste de retroiluminación</translation>
    </message>
    <message>
        <source>Dim Back Light After:</source>
        <translation>Atenuar retroiluminación después de:</translation>
    </message>
    <message>
        <source>Back Light Low Limit:</source>
        <translation>Límite inferior de retroiluminación:</translation>
    </message>
    <message>
        <source>Back Light High Limit:</source>
        <translation>Límite superior de retroiluminación:</translation>
    </message>
    <message>
        <source>Back Light Color:</source>
        <translation>Color de retroiluminación:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>Indicator Intensity</source>
        <translation>Intensidad del indicador</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>Color del LED</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MÍN</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MÁX</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Dim All LED After</source>
        <translation>Atenuar todos los LED después de</translation>
    </message>
    <message>
        <source>Button %1:</source>
        <translation>Botón %1:</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>N.º de zona:</translation>
    </message>
    <message>
        <source>The zone no has existed,please input new value!</source>
        <translation>El N.º de zona ya existe, ¡introduzca un nuevo valor!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Dimming Setting</source>
        <translation>Ajuste de regulación</translation>
    </message>
    <message>
        <source>Percent Single Click:</source>
        <translation>Porcentaje por pulsación simple:</translation>
    </message>
    <message>
        <source>Long Press Dimming Speed:</source>
        <translation>Velocidad de regulación por pulsación larga:</translation>
    </message>
    <message>
        <source>(1 is the fastest,10 is slowest)</source>
        <translation>(1 es la más rápida, 10 la más lenta)</translation>
    </message>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation>Desvincular red Zigbee</translation>
    </message>
    <message>
        <source>Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)</source>
        <translation>Dispositivos Zigbee (verde: dispositivo nuevo; amarillo: dispositivo que cambia de estado.)</translation>
    </message>
    <message>
        <source>Read Status From Converter</source>
        <translation>Leer estado desde el convertidor</translation>
    </message>
    <message>
        <source>Channel Linking</source>
        <translation>Vinculación de canales</translation>
    </message>
    <message>
        <source>Clear New Devices Color</source>
        <translation>Borrar color de dispositivos nuevos</translation>
    </message>
    <message>
        <source>Clear Changing Devices Color</source>
        <translation>Borrar color de dispositivos que cambian</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>Audio Matrix</source>
        <translation>Matriz de audio</translation>
    </message>
    <message>
        <source>4-Zone Audio Server</source>
        <translation>Servidor de audio de 4 zonas</translation>
    </message>
    <message>
        <source>4-Zone Amplifier</source>
        <translation>Amplificador de 4 zonas</translation>
    </message>
    <message>
        <source>Please select lock screen delay time!</source>
        <translation>¡Seleccione el tiempo de retardo del bloqueo de pantalla!</translation>
    </message>
    <message>
        <source>Please select led brightness reduce time!</source>
        <translation>¡Seleccione el tiempo de reducción del brillo del LED!</translation>
    </message>
    <message>
        <source>Please select type!</source>
        <translation>¡Seleccione el tipo!</translation>
    </message>
    <message>
        <source>Please select display turn off time!</source>
        <translation>¡Seleccione el tiempo de apagado de la pantalla!</translation>
    </message>
    <message>
        <source>Please select dim led after time!</source>
        <translation>¡Seleccione el tiempo para atenuar el LED!</translation>
    </message>
    <message>
        <source>Screen Direction Setting</source>
        <translation>Ajuste de orientación de la pantalla</translation>
    </message>
    <message>
        <source>Horizantal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation>Tipo de cortina:</translation>
    </message>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation>Interruptor de cortina/motor Q9 antiguo</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
    <message>
        <source>Enable Security Function </source>
        <translation>Activar función de seguridad </translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation>Seleccionar modo:</translation>
    </message>
    <message>
        <source>24 Hours Active Zone</source>
        <translation>Zona activa 24 horas</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Modo de seguridad</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Incendio</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Pánico</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation>Emergencia silenciosa</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Vacaciones</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation>Noche con invitados</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>1X</source>
        <translation>1X</translation>
    </message>
    <message>
        <source>2X</source>
        <translation>2X</translation>
    </message>
    <message>
        <source>4X</source>
        <translation>4X</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;Network interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to use the new setting.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>
&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Se modificará la configuración de la interfaz de red, ¿desea cambiarla?<byte value="xd"/>
Haga clic en &apos;Sí&apos; para usar la nueva configuración.<byte value="xd"/>
Haga clic en &apos;No&apos; para volver.<byte value="xd"/>
&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please input %1!</source>
        <translation>¡Introduzca %1!</translation>
    </message>
    <message>
        <source>The meter of %1-%2</source>
        <translation>El contador de %1-%2</translation>
    </message>
    <message>
        <source>Meter %1 of %2-%3</source>
        <translation>El contador %1 de %2-%3</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
</context>
<context>
    <name>ROTDeviceAddressConflictDlg</name>
    <message>
        <source>Device is offline and can not be modified.</source>
        <translation>El dispositivo está desconectado y no se puede modificar.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Device Address Conflict</source>
        <translation>Conflicto de dirección de dispositivo</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>ROTUpgradeDlg</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>ROT Upgrade</source>
        <translation>Actualización ROT</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>IAP Version:</source>
        <translation>Versión IAP:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Estimated Time:</source>
        <translation>Tiempo estimado:</translation>
    </message>
    <message>
        <source>Upgrade Information</source>
        <translation>Información de la actualización</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Transfer Mode:</source>
        <translation>Modo de transferencia:</translation>
    </message>
    <message>
        <source>Operation Type:</source>
        <translation>Tipo de operación:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Operation Object:</source>
        <translation>Objeto de la operación:</translation>
    </message>
    <message>
        <source>Backup File Path:</source>
        <translation>Ruta del archivo de copia de seguridad:</translation>
    </message>
    <message>
        <source>Restore File Path:</source>
        <translation>Ruta del archivo de restauración:</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Initialization error,failed to verify device type,do you want to stop?</source>
        <translation>Error de inicialización, no se pudo verificar el tipo de dispositivo, ¿desea detener?</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Invalid restore file,please select again!</source>
        <translation>Archivo de restauración no válido, ¡selecciónelo de nuevo!</translation>
    </message>
    <message>
        <source>The upgrade file is too large!</source>
        <translation>¡El archivo de actualización es demasiado grande!</translation>
    </message>
    <message>
        <source>failed to convert hex file %1</source>
        <translation>no se pudo convertir el archivo hex %1</translation>
    </message>
    <message>
        <source>failed to open file %1</source>
        <translation>no se pudo abrir el archivo %1</translation>
    </message>
    <message>
        <source>The restore file path is empty!</source>
        <translation>¡La ruta del archivo de restauración está vacía!</translation>
    </message>
    <message>
        <source>The restore file path is invalid,please select again!</source>
        <translation>La ruta del archivo de restauración no es válida, ¡selecciónela de nuevo!</translation>
    </message>
    <message>
        <source>%1(minutes)</source>
        <translation>%1 (minutos)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Backup Files(*.bin)</source>
        <translation>Archivos de copia de seguridad(*.bin)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Restore Files(*.bin *.hex)</source>
        <translation>Archivos de restauración(*.bin *.hex)</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>¡Seleccione la red local!</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Initialization error,the device(%1-%2) is offline.</source>
        <translation>Error de inicialización, el dispositivo (%1-%2) está desconectado.</translation>
    </message>
    <message>
        <source>Initialization error,failed to enter boot loader.</source>
        <translation>Error de inicialización, no se pudo entrar en el cargador de arranque.</translation>
    </message>
    <message>
        <source>Prepare for verifying device type.</source>
        <translation>Preparando la verificación del tipo de dispositivo.</translation>
    </message>
    <message>
        <source>Enter boot loader.</source>
        <translation>Entrar en el cargador de arranque.</translation>
    </message>
    <message>
        <source>Sending restore file in progress.</source>
        <translation>Enviando el archivo de restauración.</translation>
    </message>
    <message>
        <source>Initialization error,failed to write data of verification area,current packet no.%1.</source>
        <translation>Error de inicialización, no se pudieron escribir los datos del área de verificación, paquete actual n.º %1.</translation>
    </message>
    <message>
        <source>Sending restore file in progress(%1/%2).</source>
        <translation>Enviando el archivo de restauración (%1/%2).</translation>
    </message>
    <message>
        <source>Restore successfully.</source>
        <translation>Restauración correcta.</translation>
    </message>
    <message>
        <source>The backup file path is empty!</source>
        <translation>¡La ruta del archivo de copia de seguridad está vacía!</translation>
    </message>
    <message>
        <source>Backuping data in progress.</source>
        <translation>Copia de seguridad de datos en curso.</translation>
    </message>
    <message>
        <source>Initialization error,failed to backup data,current packet no.%1.</source>
        <translation>Error de inicialización, no se pudo hacer la copia de seguridad de los datos, paquete actual n.º %1.</translation>
    </message>
    <message>
        <source>Backuping data in progress(%1/%2).</source>
        <translation>Copia de seguridad de datos en curso (%1/%2).</translation>
    </message>
    <message>
        <source>failed to open file %1.</source>
        <translation>no se pudo abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Backup successfully.</source>
        <translation>Copia de seguridad correcta.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Backup Stopped: The Panel Waits In Its Boot Loader, The Backup File Has Not Been Written!</source>
        <translation>Copia de seguridad detenida: el panel espera en su cargador de arranque, ¡no se ha escrito el archivo de copia de seguridad!</translation>
    </message>
    <message>
        <source>Restore Stopped: The Panel Waits In Its Boot Loader, None Of The %1 Packets Has Been Sent!</source>
        <translation>Restauración detenida: el panel espera en su cargador de arranque, ¡no se ha enviado ninguno de los %1 paquetes!</translation>
    </message>
    <message>
        <source>Restore Stopped: The [%1] Packet Has Not Been Sent, The Panel Holds Part Of An Image!</source>
        <translation>Restauración detenida: no se ha enviado el paquete [%1], ¡el panel contiene parte de una imagen!</translation>
    </message>
    <message>
        <source>Restore Stopped: The [%1] To [%2] Packets Have Not Been Sent, The Panel Holds Part Of An Image!</source>
        <translation>Restauración detenida: no se han enviado los paquetes de [%1] a [%2], ¡el panel contiene parte de una imagen!</translation>
    </message>
    <message>
        <source>Backup Stopped: The Backup File Has Not Been Written!</source>
        <translation>Copia de seguridad detenida: ¡no se ha escrito el archivo de copia de seguridad!</translation>
    </message>
    <message>
        <source>Restore Stopped: Nothing Has Been Sent To The Panel!</source>
        <translation>Restauración detenida: ¡no se ha enviado nada al panel!</translation>
    </message>
</context>
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>System Setting</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>Firmware Version NO:</source>
        <translation>N.º de versión de firmware:</translation>
    </message>
    <message>
        <source>Basic Setting</source>
        <translation>Ajustes básicos</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Detección de presencia</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Tiempo de retardo:</translation>
    </message>
    <message>
        <source>Report Radar Target Information</source>
        <translation>Notificar información de objetivos del radar</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>The lower the motion and stationary sensitivity values,the easier it is to trigger the response,<byte value="xd"/>
the lower the energy coefficient value,the easier it is to trigger the response.</source>
        <translation>Cuanto menores son los valores de sensibilidad de movimiento y estática, más fácil es que se dispare la respuesta,<byte value="xd"/>
cuanto menor es el valor del coeficiente de energía, más fácil es que se dispare la respuesta.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Motion Energy/Distance</source>
        <translation>Energía/distancia de movimiento</translation>
    </message>
    <message>
        <source>Stationary Energy/Distance</source>
        <translation>Energía/distancia estática</translation>
    </message>
    <message>
        <source>Motion Sensitivity</source>
        <translation>Sensibilidad de movimiento</translation>
    </message>
    <message>
        <source>Motion Energy</source>
        <translation>Energía de movimiento</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Occ</source>
        <translation>Ocup.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>All parameters of this page will be restored to factory settings,are you sure?</source>
        <translation>Todos los parámetros de esta página se restaurarán a los valores de fábrica, ¿está seguro?</translation>
    </message>
</context>
<context>
    <name>RangeItem</name>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>RelationItem</name>
    <message>
        <source>The relation has been changed!</source>
        <translation>¡Se ha cambiado la relación!</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation>Tiempo de retardo (hh:mm:ss):</translation>
    </message>
</context>
<context>
    <name>RemoteControlDlg</name>
    <message>
        <source>Remote Control Device</source>
        <translation>Dispositivo de control remoto</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
</context>
<context>
    <name>RemoteControlPage</name>
    <message>
        <source>Remote Key:</source>
        <translation>Tecla del mando:</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Music Zone Address Setting</source>
        <translation>Ajuste de dirección de zona de música</translation>
    </message>
    <message>
        <source>Subnet ID Of Audio Player:</source>
        <translation>ID de subred del reproductor de audio:</translation>
    </message>
    <message>
        <source>Device ID Of Audio Player:</source>
        <translation>ID de dispositivo del reproductor de audio:</translation>
    </message>
    <message>
        <source>Enable Music Control By Remote</source>
        <translation>Activar el control de música por mando</translation>
    </message>
    <message>
        <source>Audio Player Device:</source>
        <translation>Dispositivo reproductor de audio:</translation>
    </message>
    <message>
        <source>Audio Player (model 1)</source>
        <translation>Reproductor de audio (modelo 1)</translation>
    </message>
    <message>
        <source>Audio Player (model 2)</source>
        <translation>Reproductor de audio (modelo 2)</translation>
    </message>
    <message>
        <source>AirConditioner Address Setting</source>
        <translation>Ajuste de dirección del aire acondicionado</translation>
    </message>
    <message>
        <source>Subnet ID Of AirConditioner:</source>
        <translation>ID de subred del aire acondicionado:</translation>
    </message>
    <message>
        <source>Device ID Of AirConditioner:</source>
        <translation>ID de dispositivo del aire acondicionado:</translation>
    </message>
    <message>
        <source>Enable AirConditioner Control By Remote</source>
        <translation>Activar el control del aire acondicionado por mando</translation>
    </message>
    <message>
        <source>Floor Heat Address Settting</source>
        <translation>Ajuste de dirección del suelo radiante</translation>
    </message>
    <message>
        <source>Subnet ID Of Floor Heat:</source>
        <translation>ID de subred del suelo radiante:</translation>
    </message>
    <message>
        <source>Device ID Of Floor Heat:</source>
        <translation>ID de dispositivo del suelo radiante:</translation>
    </message>
    <message>
        <source>Enable Floor Heat Control By Remote</source>
        <translation>Activar el control del suelo radiante por mando</translation>
    </message>
    <message>
        <source>Please select audio player device!</source>
        <translation>¡Seleccione el dispositivo reproductor de audio!</translation>
    </message>
</context>
<context>
    <name>RestorePasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Verify Password</source>
        <translation>Verificar contraseña</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>RestorePasswordModifyDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Contraseña antigua:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The confirm password error!</source>
        <translation>¡La contraseña de confirmación no coincide!</translation>
    </message>
</context>
<context>
    <name>RgbSettingTemplate0</name>
    <message>
        <source>RGB Setting</source>
        <translation>Ajuste RGB</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Lamp NO:</source>
        <translation>N.º de lámpara:</translation>
    </message>
    <message>
        <source>1st RGB</source>
        <translation>1.er RGB</translation>
    </message>
    <message>
        <source>2nd RGB</source>
        <translation>2.º RGB</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Kez RGB</source>
        <translation>Kez RGB</translation>
    </message>
    <message>
        <source>HSB RGB</source>
        <translation>HSB RGB</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>RoomAddDlg</name>
    <message>
        <source>Room Add</source>
        <translation>Añadir habitación</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>Añadir habitación</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la habitación</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>RoomClimateInfoPage</name>
    <message>
        <source>AC NO</source>
        <translation>N.º de A/A</translation>
    </message>
    <message>
        <source>Floor Heat NO</source>
        <translation>N.º de suelo radiante</translation>
    </message>
    <message>
        <source>Control Via </source>
        <translation>Control mediante </translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>IR</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Patch A</source>
        <translation>Parche A</translation>
    </message>
    <message>
        <source>Patch B</source>
        <translation>Parche B</translation>
    </message>
    <message>
        <source>Hide Room Temperature</source>
        <translation>Ocultar temperatura de la habitación</translation>
    </message>
</context>
<context>
    <name>RoomControllerGeneralPage</name>
    <message>
        <source>Please select dim led after time!</source>
        <translation>¡Seleccione el tiempo para atenuar el LED!</translation>
    </message>
</context>
<context>
    <name>RoomDeviceInfoPage</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>AC Name</source>
        <translation>Nombre del A/A</translation>
    </message>
    <message>
        <source>Floor Heat Name</source>
        <translation>Nombre del suelo radiante</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>¡Introduzca el contenido completo!</translation>
    </message>
</context>
<context>
    <name>RoomListPage</name>
    <message>
        <source>Beyond the limit!</source>
        <translation>¡Se ha superado el límite!</translation>
    </message>
</context>
<context>
    <name>SMSCommandDlg</name>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Character String</source>
        <translation>Cadena de caracteres</translation>
    </message>
</context>
<context>
    <name>SMSContentDlg</name>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>SMSPhoneNODlg</name>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Phone NO</source>
        <translation>N.º de teléfono</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>SMSToSBUSDlg</name>
    <message>
        <source>SMS Commands</source>
        <translation>Comandos SMS</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Character String</source>
        <translation>Cadena de caracteres</translation>
    </message>
    <message>
        <source>SMS Command NO(1~20):</source>
        <translation>N.º de comando SMS (1~20):</translation>
    </message>
    <message>
        <source>Current SMS Command NO:</source>
        <translation>N.º de comando SMS actual:</translation>
    </message>
    <message>
        <source>Corresponding Kez-BUS Commands Of Current SMS Command</source>
        <translation>Comandos Kez-BUS correspondientes al comando SMS actual</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Kez-BUS Command NO(1~20):</source>
        <translation>N.º de comando Kez-BUS (1~20):</translation>
    </message>
    <message>
        <source>SMS Edit</source>
        <translation>Editar SMS</translation>
    </message>
    <message>
        <source>SMS...</source>
        <translation>SMS...</translation>
    </message>
    <message>
        <source>Kez-BUS Edit</source>
        <translation>Editar Kez-BUS</translation>
    </message>
    <message>
        <source>Kez-BUS Command</source>
        <translation>Comando Kez-BUS</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>SceneCommentDlg</name>
    <message>
        <source>Scene Comment</source>
        <translation>Comentario de la escena</translation>
    </message>
    <message>
        <source>Modify Scene Comment</source>
        <translation>Modificar comentario de la escena</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>N.º de escena</translation>
    </message>
</context>
<context>
    <name>SceneHSLCtrl</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturación:</translation>
    </message>
</context>
<context>
    <name>ScenePage</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Input Scene NO From:</source>
        <translation>Introducir N.º de escena desde:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation>Tiempo de ejecución (mm:ss)</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>Canal actual:</translation>
    </message>
    <message>
        <source>Scene Resume</source>
        <translation>Recuperación de escena</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Total de zonas:</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Información de la escena</translation>
    </message>
    <message>
        <source>Current Scene NO</source>
        <translation>N.º de escena actual</translation>
    </message>
    <message>
        <source>Start Scene NO</source>
        <translation>N.º de escena inicial</translation>
    </message>
    <message>
        <source>End Scene NO</source>
        <translation>N.º de escena final</translation>
    </message>
    <message>
        <source>Scene Modification</source>
        <translation>Modificación de escenas</translation>
    </message>
    <message>
        <source>Scene Setup...</source>
        <translation>Configuración de escena...</translation>
    </message>
</context>
<context>
    <name>SceneResumeDlg</name>
    <message>
        <source>Scene Resume When Power On</source>
        <translation>Recuperación de escena al encender</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>N.º de zona</translation>
    </message>
    <message>
        <source>Resume Mode</source>
        <translation>Modo de recuperación</translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Modify Resume When Power On</source>
        <translation>Modificar recuperación al encender</translation>
    </message>
    <message>
        <source>Synchronously Modify Resume Mode</source>
        <translation>Modificar modo de recuperación de forma sincronizada</translation>
    </message>
    <message>
        <source>Total Area:</source>
        <translation>Total de zonas:</translation>
    </message>
</context>
<context>
    <name>SceneSetupDlg</name>
    <message>
        <source>Scene Setup</source>
        <translation>Configuración de escena</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Zona actual:</translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation>Escena actual:</translation>
    </message>
    <message>
        <source>Synchronously Modify Running Time</source>
        <translation>Modificar tiempo de ejecución de forma sincronizada</translation>
    </message>
    <message>
        <source>Synchronously Modify Intensity</source>
        <translation>Modificar intensidad de forma sincronizada</translation>
    </message>
    <message>
        <source>Synchronously Modify On/Off Status</source>
        <translation>Modificar estado de encendido/apagado de forma sincronizada</translation>
    </message>
    <message>
        <source>On-Site Run Scene</source>
        <translation>Ejecutar escena in situ</translation>
    </message>
    <message>
        <source>Modify Scene Running Time</source>
        <translation>Modificar tiempo de ejecución de la escena</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation>Tiempo de ejecución (mm:ss)</translation>
    </message>
    <message>
        <source>Modify On/Off Status Of Current Scene</source>
        <translation>Modificar estado de encendido/apagado de la escena actual</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation>Intensidad%</translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation>Estado de encendido/apagado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Too many channels in the area to save a scene (at most %1)!</source>
        <translation>¡Demasiados canales en la zona para guardar una escena (como máximo %1)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Too many channels in the area to run a scene (at most %1)!</source>
        <translation>¡Demasiados canales en la zona para ejecutar una escena (como máximo %1)!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
</context>
<context>
    <name>SceneTemperatureCtrl</name>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
</context>
<context>
    <name>SceneTemplate2</name>
    <message>
        <source>Channels Of Current Scene (Each Channel Supports Up To %1 Scenes.)</source>
        <translation>Canales de la escena actual (cada canal admite hasta %1 escenas.)</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Regulador</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Cool Warm</source>
        <translation>Frío/cálido</translation>
    </message>
    <message>
        <source>On Off</source>
        <translation>Encendido/apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>ScheduleEditor</name>
    <message>
        <source>Schedule 1</source>
        <translation>Programación 1</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Time Point</source>
        <translation>Punto horario</translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation>Seleccionar modo:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>At Point</source>
        <translation>En el momento</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Channel Status:</source>
        <translation>Estado del canal:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Modify Synchronously</source>
        <translation>Modificar de forma sincronizada</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>ScheduleListPage</name>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Schedule NO.</source>
        <translation>N.º de programación</translation>
    </message>
    <message>
        <source>TimePoint</source>
        <translation>Punto horario</translation>
    </message>
    <message>
        <source>DayOfWeek</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation>RGBW</translation>
    </message>
    <message>
        <source>Hue/Temperature</source>
        <translation>Tono/temperatura</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Schedule Configuration</source>
        <translation>Configuración de la programación</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>N.º de canal:</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Programación %1</translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation>Nivel de brillo</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>White:</source>
        <translation>Blanco:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Schedule</source>
        <translation>&amp;Eliminar la programación seleccionada</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>No schedules,please add schedule in the first!</source>
        <translation>No hay programaciones, ¡añada primero una programación!</translation>
    </message>
    <message>
        <source>Please select the schedule you want to modify!</source>
        <translation>¡Seleccione la programación que desea modificar!</translation>
    </message>
    <message>
        <source>Please input valid channel no!</source>
        <translation>¡Introduzca un N.º de canal válido!</translation>
    </message>
    <message>
        <source>Channel no is invalid,can not be modified,please input valid channel no!</source>
        <translation>El N.º de canal no es válido y no se puede modificar, ¡introduzca un N.º de canal válido!</translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation>¡Seleccione el modo!</translation>
    </message>
    <message>
        <source>Please select day of week!</source>
        <translation>¡Seleccione el día de la semana!</translation>
    </message>
    <message>
        <source>Please add schedule!</source>
        <translation>¡Añada una programación!</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Schedule List Information</source>
        <translation>Información de la lista de programaciones</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Schedule Comment:</source>
        <translation>Comentario de la programación:</translation>
    </message>
    <message>
        <source>Time Point</source>
        <translation>Punto horario</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Please select day of week!</source>
        <translation>¡Seleccione el día de la semana!</translation>
    </message>
    <message>
        <source>No schedules,please add schedule in the first!</source>
        <translation>No hay programaciones, ¡añada primero una programación!</translation>
    </message>
    <message>
        <source>Please select the schedule you want to modify!</source>
        <translation>¡Seleccione la programación que desea modificar!</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Schedule</source>
        <translation>&amp;Eliminar la programación seleccionada</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Programación %1</translation>
    </message>
</context>
<context>
    <name>ScrollBar</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Stop Search</source>
        <translation>Detener búsqueda</translation>
    </message>
    <message>
        <source>Search Online Devices</source>
        <translation>Buscar dispositivos en línea</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation>Subred...</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Añadir todos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Fast Search:</source>
        <translation>Búsqueda rápida:</translation>
    </message>
    <message>
        <source>Advanced Search:</source>
        <translation>Búsqueda avanzada:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Manual Search:</source>
        <translation>Búsqueda manual:</translation>
    </message>
    <message>
        <source>Current Online Deivces</source>
        <translation>Dispositivos en línea</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation>Subred</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation>Trabajando..., ¡espere un momento, por favor!</translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation>¡Añada primero un ID de subred!</translation>
    </message>
    <message>
        <source>Please input device id!</source>
        <translation>¡Introduzca el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Invalid device id range!</source>
        <translation>¡Rango de ID de dispositivo no válido!</translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation>¡Introduzca el ID de subred!</translation>
    </message>
    <message>
        <source>The device has existed!</source>
        <translation>¡El dispositivo ya existe!</translation>
    </message>
    <message>
        <source>The device is not on-line, you can not add!</source>
        <translation>El dispositivo no está en línea, ¡no se puede añadir!</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Total de dispositivos</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>¡No hay dispositivos!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The devices are not on the list of online devices. Do you want to add them now?</source>
        <translation>Los dispositivos no están en la lista de dispositivos en línea. ¿Desea añadirlos ahora?</translation>
    </message>
</context>
<context>
    <name>SecurityAdvancedDlg</name>
    <message>
        <source>9th Defence</source>
        <translation>9.ª defensa</translation>
    </message>
    <message>
        <source>10th Defence</source>
        <translation>10.ª defensa</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Vacaciones</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>When all settings before still can not help you out of danger,you can start the ninth and tenth grade level protection,each level can be set to 32 goals.</source>
        <translation>Cuando ninguno de los ajustes anteriores le saque del peligro, puede iniciar la protección de noveno y décimo nivel; cada nivel admite 32 objetivos.</translation>
    </message>
    <message>
        <source>10th line of defence activate after</source>
        <translation>La 10.ª línea de defensa se activa tras</translation>
    </message>
    <message>
        <source>9th line of defence activate after</source>
        <translation>La 9.ª línea de defensa se activa tras</translation>
    </message>
    <message>
        <source>M of alarm</source>
        <translation>min de alarma</translation>
    </message>
    <message>
        <source>When alarm in</source>
        <translation>Cuando hay alarma en</translation>
    </message>
    <message>
        <source>S of panic</source>
        <translation>s de pánico</translation>
    </message>
    <message>
        <source>Target From</source>
        <translation>Objetivo desde</translation>
    </message>
</context>
<context>
    <name>SecurityAlarmDlg</name>
    <message>
        <source>Alarm Target From</source>
        <translation>Objetivo de alarma desde</translation>
    </message>
    <message>
        <source>Once alarm,the device triggers different goals according to the type of alarm,each type can be set.</source>
        <translation>Al producirse una alarma, el dispositivo activa distintos objetivos según el tipo de alarma; cada tipo se puede configurar.</translation>
    </message>
</context>
<context>
    <name>SecurityArmingDlg</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Auto Arming</source>
        <translation>Armado automático</translation>
    </message>
    <message>
        <source>Auto Disarming</source>
        <translation>Desarmado automático</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation>Noche con invitados</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Delay Setting %1</source>
        <translation>Ajuste de retardo %1</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Trigger Status</source>
        <translation>Estado de disparo</translation>
    </message>
    <message>
        <source>Trigger When Leaving</source>
        <translation>Disparar al salir</translation>
    </message>
    <message>
        <source>Arming Target From</source>
        <translation>Objetivo de armado desde</translation>
    </message>
    <message>
        <source>Different types of arming can set different goals,each type can be set up to 32 targets.</source>
        <translation>Cada tipo de armado puede tener objetivos distintos; cada tipo admite hasta 32 objetivos.</translation>
    </message>
</context>
<context>
    <name>SecurityAutoDialOutDlg</name>
    <message>
        <source>Auto Dial Target</source>
        <translation>Objetivo de marcación automática</translation>
    </message>
    <message>
        <source>Auto Dial Out Target From</source>
        <translation>Objetivo de marcación automática desde</translation>
    </message>
    <message>
        <source>SMS Module Address</source>
        <translation>Dirección del módulo SMS</translation>
    </message>
    <message>
        <source>Subnet ID Of SMS Module:</source>
        <translation>ID de subred del módulo SMS:</translation>
    </message>
    <message>
        <source>Device ID Of SMS Module:</source>
        <translation>ID de dispositivo del módulo SMS:</translation>
    </message>
    <message>
        <source>VACATION ALARM</source>
        <translation>ALARMA DE VACACIONES</translation>
    </message>
    <message>
        <source>AWAY ALARM</source>
        <translation>ALARMA DE AUSENCIA</translation>
    </message>
    <message>
        <source>NIGHT ALARM</source>
        <translation>ALARMA DE NOCHE</translation>
    </message>
    <message>
        <source>DAY ALARM</source>
        <translation>ALARMA DE DÍA</translation>
    </message>
    <message>
        <source>SIREN ALARM</source>
        <translation>ALARMA DE SIRENA</translation>
    </message>
    <message>
        <source>POWER ALARM</source>
        <translation>ALARMA DE ALIMENTACIÓN</translation>
    </message>
    <message>
        <source>FIRE ALARM GAS ALARM</source>
        <translation>ALARMA DE INCENDIO ALARMA DE GAS</translation>
    </message>
    <message>
        <source>PANIC ALARM</source>
        <translation>ALARMA DE PÁNICO</translation>
    </message>
    <message>
        <source>EMERGENCY ALARM</source>
        <translation>ALARMA DE EMERGENCIA</translation>
    </message>
    <message>
        <source>CURREN ALARM</source>
        <translation>ALARMA DE CORRIENTE</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Message Module</source>
        <translation>Módulo de mensajes</translation>
    </message>
    <message>
        <source>Message NO</source>
        <translation>N.º de mensaje</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Device can automatically dial and send out sms when needed,automatic dialing can be set up to 8 targets.</source>
        <translation>El dispositivo puede marcar y enviar SMS automáticamente cuando sea necesario; la marcación automática admite hasta 8 objetivos.</translation>
    </message>
</context>
<context>
    <name>SecurityBasicDlg</name>
    <message>
        <source>Area Comment</source>
        <translation>Comentario de la zona</translation>
    </message>
    <message>
        <source>Area Comment:</source>
        <translation>Comentario de la zona:</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activar/desactivar</translation>
    </message>
    <message>
        <source>Select Action Type (When you are going to arm or alarm,you can use buzzer for help.Please set in further acconding to need. At any condition you can set 8 objectives at most.)</source>
        <translation>Seleccionar tipo de acción (al armar o en alarma puede usar el zumbador como ayuda. Configúrelo según sus necesidades. En cada condición puede configurar como máximo 8 objetivos.)</translation>
    </message>
    <message>
        <source>Siren Delay(10~180s)</source>
        <translation>Retardo de sirena (10~180s)</translation>
    </message>
    <message>
        <source>Reset After Alarm(1-30m):</source>
        <translation>Restablecer tras alarma (1-30m):</translation>
    </message>
    <message>
        <source>Entry Delay(10-180s):</source>
        <translation>Retardo de entrada (10-180s):</translation>
    </message>
    <message>
        <source>Exit Delay(10-180s):</source>
        <translation>Retardo de salida (10-180s):</translation>
    </message>
    <message>
        <source>Exit Delay Restart Mode</source>
        <translation>Modo de reinicio del retardo de salida</translation>
    </message>
</context>
<context>
    <name>SecurityBypassDlg</name>
    <message>
        <source>Auto Bypass</source>
        <translation>Anulación automática</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Target From</source>
        <translation>Objetivo desde</translation>
    </message>
    <message>
        <source>When about to arm,this module will be checked if everyone is ok.for example,if windows are closed,you can select up to 32 devices for checking.</source>
        <translation>Al ir a armar, este módulo comprueba si todo está en orden, por ejemplo si las ventanas están cerradas; puede seleccionar hasta 32 dispositivos para comprobar.</translation>
    </message>
</context>
<context>
    <name>SecurityPasswordDlg</name>
    <message>
        <source>Security Password</source>
        <translation>Contraseña de seguridad</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Contraseña antigua</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Please input the old security password and new security password</source>
        <translation>Introduzca la contraseña de seguridad antigua y la nueva</translation>
    </message>
    <message>
        <source>Please input the old unlock password and new unlock password</source>
        <translation>Introduzca la contraseña de desbloqueo antigua y la nueva</translation>
    </message>
    <message>
        <source>Please input the old password!</source>
        <translation>¡Introduzca la contraseña antigua!</translation>
    </message>
    <message>
        <source>Please input the new password!</source>
        <translation>¡Introduzca la contraseña nueva!</translation>
    </message>
    <message>
        <source>Please input the confirm password!</source>
        <translation>¡Introduzca la contraseña de confirmación!</translation>
    </message>
    <message>
        <source>The confirm password error!</source>
        <translation>¡La contraseña de confirmación no coincide!</translation>
    </message>
    <message>
        <source>The old password error</source>
        <translation>La contraseña antigua es incorrecta</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>¡No se pudo guardar!</translation>
    </message>
</context>
<context>
    <name>SecurityTabPage</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Seleccionar dispositivos</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Zona:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>SecurityTemplate0</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Seleccionar dispositivos</translation>
    </message>
    <message>
        <source>VACATION</source>
        <translation>VACACIONES</translation>
    </message>
    <message>
        <source>AWAY</source>
        <translation>AUSENTE</translation>
    </message>
    <message>
        <source>NIGHT</source>
        <translation>NOCHE</translation>
    </message>
    <message>
        <source>DISARM</source>
        <translation>DESARMAR</translation>
    </message>
    <message>
        <source>PANIC BUTTON</source>
        <translation>BOTÓN DE PÁNICO</translation>
    </message>
    <message>
        <source>DURESS</source>
        <translation>COACCIÓN</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Remote Key:</source>
        <translation>Tecla del mando:</translation>
    </message>
    <message>
        <source>Security Address Setting</source>
        <translation>Ajuste de dirección de seguridad</translation>
    </message>
    <message>
        <source>Security Subnet ID:</source>
        <translation>ID de subred de seguridad:</translation>
    </message>
    <message>
        <source>Security Device ID:</source>
        <translation>ID de dispositivo de seguridad:</translation>
    </message>
    <message>
        <source>Security Area NO:</source>
        <translation>N.º de zona de seguridad:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please input area no!</source>
        <translation>¡Introduzca el N.º de zona!</translation>
    </message>
    <message>
        <source>Security Device Comment:</source>
        <translation>Comentario del dispositivo de seguridad:</translation>
    </message>
</context>
<context>
    <name>SecurityUnlockDlg</name>
    <message>
        <source>Security Unlock</source>
        <translation>Desbloqueo de seguridad</translation>
    </message>
    <message>
        <source>Please input the unlock password</source>
        <translation>Introduzca la contraseña de desbloqueo</translation>
    </message>
    <message>
        <source>Unlock password</source>
        <translation>Contraseña de desbloqueo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Please input the unlock password!</source>
        <translation>¡Introduzca la contraseña de desbloqueo!</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Contraseña incorrecta</translation>
    </message>
</context>
<context>
    <name>SecurityVacationDlg</name>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Vacation Target From</source>
        <translation>Objetivo de vacaciones desde</translation>
    </message>
    <message>
        <source>In Holiday,you can set 8 time period to automatically start and stop working,each period can be set up to 32 targets.</source>
        <translation>En vacaciones puede configurar 8 periodos para iniciar y detener automáticamente el funcionamiento; cada periodo admite hasta 32 objetivos.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>SensorMonitorPage</name>
    <message>
        <source>Use Internal Sensor</source>
        <translation>Usar sensor interno</translation>
    </message>
    <message>
        <source>Use External Sensor</source>
        <translation>Usar sensor externo</translation>
    </message>
    <message>
        <source>Use Average Value</source>
        <translation>Usar valor medio</translation>
    </message>
    <message>
        <source>Use VRF Room Temperature</source>
        <translation>Usar temperatura de habitación del VRF</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID de subred</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de dispositivo</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Show Room Temperature</source>
        <translation>Mostrar temperatura de la habitación</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation>¡Introduzca el canal!</translation>
    </message>
</context>
<context>
    <name>SequenceAddDlg</name>
    <message>
        <source>Add Sequence In Current Area</source>
        <translation>Añadir secuencia en la zona actual</translation>
    </message>
    <message>
        <source>Input New-Added Sequence NO:</source>
        <translation>Introducir N.º de la secuencia nueva:</translation>
    </message>
    <message>
        <source>Used Sequence NO:</source>
        <translation>N.º de secuencia en uso:</translation>
    </message>
    <message>
        <source>Inactivate Sequence NO:</source>
        <translation>N.º de secuencia inactiva:</translation>
    </message>
    <message>
        <source>Surplus Sequence Totality:</source>
        <translation>Total de secuencias restantes:</translation>
    </message>
    <message>
        <source>Surplus Sequence Space:</source>
        <translation>Espacio de secuencias restante:</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Please input new added sequence no.</source>
        <translation>Introduzca el N.º de la secuencia nueva.</translation>
    </message>
    <message>
        <source>Sequence numbers end at %1: at most %2 more can be added!</source>
        <translation>Los números de secuencia terminan en %1: ¡se pueden añadir como máximo %2 más!</translation>
    </message>
    <message>
        <source>Get surplus sequence space (Time Out)!</source>
        <translation>¡Obtener espacio de secuencias restante (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>SequenceCommentDlg</name>
    <message>
        <source>Sequence Comment</source>
        <translation>Comentario de la secuencia</translation>
    </message>
    <message>
        <source>Modify Sequence Comment</source>
        <translation>Modificar comentario de la secuencia</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>N.º de secuencia</translation>
    </message>
</context>
<context>
    <name>SequenceDeleteDlg</name>
    <message>
        <source>Delete Sequence</source>
        <translation>Eliminar secuencia</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Número de secuencia:</translation>
    </message>
    <message>
        <source>Select Sequence To Delete</source>
        <translation>Seleccionar secuencia para eliminar</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>N.º de secuencia</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>No seleccionar nada</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Useable</source>
        <translation>Utilizable</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>SequencePage</name>
    <message>
        <source>Current Sequence:</source>
        <translation>Secuencia actual:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>N.º de secuencia</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation>Cant. de pasos</translation>
    </message>
    <message>
        <source>Sequence Information</source>
        <translation>Información de la secuencia</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>N.º de paso</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation>Tiempo del paso (mm:ss:ms)</translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation>Paso actual:</translation>
    </message>
    <message>
        <source>Steps Of Current Sequence</source>
        <translation>Pasos de la secuencia actual</translation>
    </message>
    <message>
        <source>Run Sequence</source>
        <translation>Ejecutar secuencia</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Total de zonas:</translation>
    </message>
    <message>
        <source>Run Now</source>
        <translation>Ejecutar ahora</translation>
    </message>
    <message>
        <source>QTY Of Sequences:</source>
        <translation>Cant. de secuencias:</translation>
    </message>
    <message>
        <source>QTY Of Steps:</source>
        <translation>Cant. de pasos:</translation>
    </message>
    <message>
        <source>Sequence Modification</source>
        <translation>Modificación de secuencias</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Sequence...</source>
        <translation>Secuencia...</translation>
    </message>
    <message>
        <source>Step Modification</source>
        <translation>Modificación de pasos</translation>
    </message>
    <message>
        <source>Step...</source>
        <translation>Paso...</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
</context>
<context>
    <name>SequenceSetupDlg</name>
    <message>
        <source>Sequence Setup</source>
        <translation>Configuración de secuencia</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>N.º de secuencia</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation>Cant. de pasos</translation>
    </message>
    <message>
        <source>Modify Sequence</source>
        <translation>Modificar secuencia</translation>
    </message>
    <message>
        <source>Synchronously Modify Mode</source>
        <translation>Modificar modo de forma sincronizada</translation>
    </message>
    <message>
        <source>Synchronously Modify Times</source>
        <translation>Modificar veces de forma sincronizada</translation>
    </message>
    <message>
        <source>Synchronously Modify QTY Of Steps</source>
        <translation>Modificar cant. de pasos de forma sincronizada</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Zona actual:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
</context>
<context>
    <name>SequenceSlotDialog</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Zona actual:</translation>
    </message>
    <message>
        <source>Get sequence in current area (Time Out)!</source>
        <translation>¡Obtener secuencias de la zona actual (tiempo agotado)!</translation>
    </message>
</context>
<context>
    <name>SequenceTemplate1</name>
    <message>
        <source>Sequence %1</source>
        <translation>Secuencia %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Cycle Counts:</source>
        <translation>N.º de ciclos:</translation>
    </message>
    <message>
        <source>(0:Infinite Loop)</source>
        <translation>(0:bucle infinito)</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Secuencia:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>N.º de paso</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activar/desactivar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Step Time(ms)</source>
        <translation>Tiempo del paso (ms)</translation>
    </message>
    <message>
        <source>Fade Time(ms)</source>
        <translation>Tiempo de transición (ms)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>RGB Color:</source>
        <translation>Color RGB:</translation>
    </message>
    <message>
        <source>ms(100ms~60000ms)</source>
        <translation>ms(100ms~60000ms)</translation>
    </message>
    <message>
        <source>Step Time</source>
        <translation>Tiempo del paso</translation>
    </message>
    <message>
        <source>Step Time:</source>
        <translation>Tiempo del paso:</translation>
    </message>
    <message>
        <source>Fade Time</source>
        <translation>Tiempo de transición</translation>
    </message>
    <message>
        <source>Fade Time:</source>
        <translation>Tiempo de transición:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Too many steps to write at once (at most %1)!</source>
        <translation>¡Demasiados pasos para escribir de una vez (como máximo %1)!</translation>
    </message>
</context>
<context>
    <name>SerialGatewayPage</name>
    <message>
        <source>Network ID:</source>
        <translation>ID de red:</translation>
    </message>
    <message>
        <source>Zone 1</source>
        <translation>Zona 1</translation>
    </message>
    <message>
        <source>Zone 2</source>
        <translation>Zona 2</translation>
    </message>
    <message>
        <source>Zone 3</source>
        <translation>Zona 3</translation>
    </message>
    <message>
        <source>Zone 4</source>
        <translation>Zona 4</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>N.º de zona:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Habitación:</translation>
    </message>
    <message>
        <source>Console Setting</source>
        <translation>Ajuste de consola</translation>
    </message>
    <message>
        <source>Console Enable</source>
        <translation>Activar consola</translation>
    </message>
    <message>
        <source>Console Subnet ID:</source>
        <translation>ID de subred de la consola:</translation>
    </message>
    <message>
        <source>Console Device ID:</source>
        <translation>ID de dispositivo de la consola:</translation>
    </message>
    <message>
        <source>Lighting Enable</source>
        <translation>Activar iluminación</translation>
    </message>
    <message>
        <source>Lighting Subnet ID:</source>
        <translation>ID de subred de iluminación:</translation>
    </message>
    <message>
        <source>Lighting Device ID:</source>
        <translation>ID de dispositivo de iluminación:</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password(0~9):</source>
        <translation>Contraseña (0~9):</translation>
    </message>
    <message>
        <source>The length of password is 4 characters or 6 characters!</source>
        <translation>¡La contraseña debe tener 4 o 6 caracteres!</translation>
    </message>
    <message>
        <source>The length of password is 4 characters!</source>
        <translation>¡La contraseña debe tener 4 caracteres!</translation>
    </message>
    <message>
        <source>RS232 Parameter</source>
        <translation>Parámetros RS232</translation>
    </message>
    <message>
        <source>RS485 Parameter</source>
        <translation>Parámetros RS485</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Velocidad en baudios:</translation>
    </message>
    <message>
        <source>Parity Bit:</source>
        <translation>Bit de paridad:</translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation>Bit de parada:</translation>
    </message>
    <message>
        <source>Waiting Time:</source>
        <translation>Tiempo de espera:</translation>
    </message>
    <message>
        <source>AC Brand</source>
        <translation>Marca de A/A</translation>
    </message>
    <message>
        <source>Water/Energy Meter</source>
        <translation>Contador de agua/energía</translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation>Sistema solar</translation>
    </message>
    <message>
        <source>Link Successfully!</source>
        <translation>¡Vinculado correctamente!</translation>
    </message>
    <message>
        <source>Link Fail!</source>
        <translation>¡Error de vinculación!</translation>
    </message>
    <message>
        <source>The settings were saved, but the project could not be updated!</source>
        <translation>¡Los ajustes se guardaron, pero no se pudo actualizar el proyecto!</translation>
    </message>
    <message>
        <source>The device sends and receives ASCII or HEX codes to control devices of other makers. First set the port&apos;s basic parameters in this device&apos;s settings.</source>
        <translation>El dispositivo envía y recibe códigos ASCII o HEX para controlar dispositivos de otros fabricantes. Configure primero los parámetros básicos del puerto en los ajustes de este dispositivo.</translation>
    </message>
    <message>
        <source>You can set it as UPB,Cool Master,or Convert Funcation.</source>
        <translation>Puede configurarlo como UPB, Cool Master o función de conversión.</translation>
    </message>
    <message>
        <source>UPB</source>
        <translation>UPB</translation>
    </message>
    <message>
        <source>The maker of UPB is one of the oldest makers of X10 lighting products and of UPB, a technology more advanced than X10 that sends its data over the neutral wire between lights and plugs.</source>
        <translation>El fabricante de UPB es uno de los fabricantes más antiguos de productos de iluminación X10 y de UPB, una tecnología más avanzada que X10 que envía sus datos por el cable neutro entre luces y enchufes.</translation>
    </message>
    <message>
        <source>The system works with that lighting system through its RS232 gateway, wired to this device&apos;s RS232 connection with 4 wires on the pins TX, RX, GND and DTR.</source>
        <translation>El sistema funciona con ese sistema de iluminación a través de su pasarela RS232, conectada a la conexión RS232 de este dispositivo con 4 hilos en los pines TX, RX, GND y DTR.</translation>
    </message>
    <message>
        <source>To configure it, open this device&apos;s module setting and select UPB in the RS232 parameter configuration.</source>
        <translation>Para configurarlo, abra los ajustes del módulo de este dispositivo y seleccione UPB en la configuración de parámetros RS232.</translation>
    </message>
    <message>
        <source>Type:UPB Channel.</source>
        <translation>Tipo:canal UPB.</translation>
    </message>
    <message>
        <source>PRM1:Unit ID (UID) is the UPB device address;can be from 1-250.</source>
        <translation>PRM1:el ID de unidad (UID) es la dirección del dispositivo UPB; puede ser de 1 a 250.</translation>
    </message>
    <message>
        <source>PRM2:Channel Number.</source>
        <translation>PRM2:número de canal.</translation>
    </message>
    <message>
        <source>PRM3:Level,such as brightness,can be from 0-100.</source>
        <translation>PRM3:nivel, como el brillo; puede ser de 0 a 100.</translation>
    </message>
    <message>
        <source>PRM4:Fade Rate There are 16 fade rates in UPB,from 0-15.</source>
        <translation>PRM4:velocidad de transición. UPB tiene 16 velocidades de transición, de 0 a 15.</translation>
    </message>
    <message>
        <source>For example, to set UPB unit 8, channel 1 to 70% at once, without fade, through this device at subnet ID 1 and device ID 99, send:</source>
        <translation>Por ejemplo, para poner al instante la unidad UPB 8, canal 1, al 70%, sin transición, a través de este dispositivo con ID de subred 1 e ID de dispositivo 99, envíe:</translation>
    </message>
    <message>
        <source>Subnet ID: 1,Device ID: 99,Type: UPB Channel,PRM1: 8,PRM2: 1,PRM3: </source>
        <translation>ID de subred: 1,ID de dispositivo: 99,Tipo: canal UPB,PRM1: 8,PRM2: 1,PRM3: </translation>
    </message>
    <message>
        <source>,PRM4: 0</source>
        <translation>,PRM4: 0</translation>
    </message>
    <message>
        <source>Cool Master</source>
        <translation>Cool Master</translation>
    </message>
    <message>
        <source>The VRF protocols of many brands are built in, so the system links directly to the CoolMaster interface gateway.</source>
        <translation>Los protocolos VRF de muchas marcas están integrados, de modo que el sistema se conecta directamente a la pasarela de interfaz CoolMaster.</translation>
    </message>
    <message>
        <source>To control a VRF AC system, link this device&apos;s serial port to that gateway.</source>
        <translation>Para controlar un sistema de A/A VRF, conecte el puerto serie de este dispositivo a esa pasarela.</translation>
    </message>
    <message>
        <source>One UPB RS232 gateway serves one UPB network ID: two network IDs need two of these devices and two UPB RS232 gateways.</source>
        <translation>Una pasarela RS232 UPB sirve a un ID de red UPB: dos ID de red necesitan dos de estos dispositivos y dos pasarelas RS232 UPB.</translation>
    </message>
    <message>
        <source>The system&apos;s panels and devices control UPB lights with bus commands, and so does the app.</source>
        <translation>Los paneles y dispositivos del sistema controlan las luces UPB con comandos de bus, y también la app.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>In the RS232 or RS485 Parameter Configuration,set the following:</source>
        <translation>En la configuración de parámetros RS232 o RS485, ajuste lo siguiente:</translation>
    </message>
    <message>
        <source>Mode: Select Convert Mode so that you can enable the ASCII or HEX code sending and receiving function that controls 3rd-party devices.</source>
        <translation>Modo: seleccione el modo Convertir para activar la función de envío y recepción de códigos ASCII o HEX que controla dispositivos de terceros.</translation>
    </message>
    <message>
        <source>Baud Rate: You can set it to be the same baud rate of your 3rd-party device,from 300~256000.</source>
        <translation>Velocidad en baudios: puede ajustarla a la misma velocidad que su dispositivo de terceros, de 300~256000.</translation>
    </message>
    <message>
        <source>Parity Bit: Can be None,Even,or Odd. Set it as your 3rd-party device setting.</source>
        <translation>Bit de paridad: puede ser Ninguno, Par o Impar. Ajústelo según la configuración de su dispositivo de terceros.</translation>
    </message>
    <message>
        <source>Stop Bit: Can be 0.5, 1, 1.5, or 2. Set it as the 3rd-party device setting.</source>
        <translation>Bit de parada: puede ser 0.5, 1, 1.5 o 2. Ajústelo según la configuración del dispositivo de terceros.</translation>
    </message>
    <message>
        <source>Press Save after you finish your settings.</source>
        <translation>Pulse Guardar cuando termine los ajustes.</translation>
    </message>
    <message>
        <source>Once you saved your RS232 or RS485 settings,goto the Kez to RS232 tab or the Kez to RS485 tab,depending on which port you&apos;re using to control the 3rd-party device.</source>
        <translation>Una vez guardados los ajustes RS232 o RS485, vaya a la pestaña Kez a RS232 o Kez a RS485, según el puerto que use para controlar el dispositivo de terceros.</translation>
    </message>
    <message>
        <source>In the RS232 or RS485 Parameter Configuration, set the following:</source>
        <translation>En la configuración de parámetros RS232 o RS485, ajuste lo siguiente:</translation>
    </message>
    <message>
        <source>Parity Bit: Can be None,Even,or Odd.Set it as your 3rd-party device setting.</source>
        <translation>Bit de paridad: puede ser Ninguno, Par o Impar. Ajústelo según la configuración de su dispositivo de terceros.</translation>
    </message>
    <message>
        <source>Stop Bit: Can be 0.5,1,1.5,or 2.Set it as the 3rd-party device setting.</source>
        <translation>Bit de parada: puede ser 0.5, 1, 1.5 o 2. Ajústelo según la configuración del dispositivo de terceros.</translation>
    </message>
    <message>
        <source>Modbus Slave</source>
        <translation>Modbus esclavo</translation>
    </message>
    <message>
        <source>A Modbus RTU network has one master only. When other software is to read and control all the system&apos;s devices, set this device up as a Modbus slave.</source>
        <translation>Una red Modbus RTU tiene un solo maestro. Si otro software debe leer y controlar todos los dispositivos del sistema, configure este dispositivo como esclavo Modbus.</translation>
    </message>
    <message>
        <source>To do so, select the &quot;Modbus-Slave&quot; mode in the RS485 parameter configuration and set the other parameters to the speed and communication settings of the Modbus RTU network.</source>
        <translation>Para ello, seleccione el modo &quot;Modbus-Slave&quot; en la configuración de parámetros RS485 y ajuste los demás parámetros a la velocidad y la configuración de comunicación de la red Modbus RTU.</translation>
    </message>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus maestro</translation>
    </message>
    <message>
        <source>The device can also be the Modbus master and control other Modbus devices, such as VRF air conditioners, or send other Modbus commands.</source>
        <translation>El dispositivo también puede ser el maestro Modbus y controlar otros dispositivos Modbus, como aires acondicionados VRF, o enviar otros comandos Modbus.</translation>
    </message>
    <message>
        <source>To do so, set the RS485 mode to &quot;Modbus-Master&quot; and the baud rate and the rest as the Modbus RTU network requires.</source>
        <translation>Para ello, ajuste el modo RS485 a &quot;Modbus-Master&quot; y la velocidad en baudios y el resto según requiera la red Modbus RTU.</translation>
    </message>
    <message>
        <source>The master settings offer ready integrations with some VRF ACs, such as Toshiba and Daikin, and read the values of water meters.</source>
        <translation>Los ajustes de maestro ofrecen integraciones listas con algunos A/A VRF, como Toshiba y Daikin, y leen los valores de los contadores de agua.</translation>
    </message>
    <message>
        <source>Additionally,you can send other Modbus RTU commands from the Kez network.</source>
        <translation>Además, puede enviar otros comandos Modbus RTU desde la red Kez.</translation>
    </message>
    <message>
        <source>The VRF Modbus RTU protocols of many brands are built in, so the system links directly to their Modbus interface gateways; it already works with gateways such as IntesisBox.</source>
        <translation>Los protocolos Modbus RTU para VRF de muchas marcas están integrados, de modo que el sistema se conecta directamente a sus pasarelas de interfaz Modbus; ya funciona con pasarelas como IntesisBox.</translation>
    </message>
    <message>
        <source>To control a VRF AC system, link this device&apos;s RS232 or RS485 port to the VRF gateway or VRF Modbus converter.</source>
        <translation>Para controlar un sistema de A/A VRF, conecte el puerto RS232 o RS485 de este dispositivo a la pasarela VRF o al convertidor Modbus VRF.</translation>
    </message>
    <message>
        <source>To do that:</source>
        <translation>Para ello:</translation>
    </message>
    <message>
        <source>Open this device&apos;s settings and set the RS232 or RS485 parameter configuration as the following table shows.</source>
        <translation>Abra los ajustes de este dispositivo y configure los parámetros RS232 o RS485 como muestra la siguiente tabla.</translation>
    </message>
    <message>
        <source>Gateway/interface          Port    	Setting</source>
        <translation>Pasarela/interfaz           Puerto  	Ajuste</translation>
    </message>
    <message>
        <source>Toshiba TCB-IFMB641T       RS485   	Modbus-Master AC brand Toshiba TCB-IFMB641T</source>
        <translation>Toshiba TCB-IFMB641T       RS485   	Modbus-Master marca de A/A Toshiba TCB-IFMB641T</translation>
    </message>
    <message>
        <source>Daikin-DTA116A51           RS485   	Modbus-Master AC brand Daikin-DTA116A51</source>
        <translation>Daikin-DTA116A51           RS485   	Modbus-Master marca de A/A Daikin-DTA116A51</translation>
    </message>
    <message>
        <source>IntesisBox Modbus Single   RS485   	Modbus-Master AC brand IntesisBox Single</source>
        <translation>IntesisBox Modbus Single   RS485   	Modbus-Master marca de A/A IntesisBox Single</translation>
    </message>
    <message>
        <source>IntesisBox Modbus Multi    RS485   	Modbus-Master AC brand IntesisBox Multi</source>
        <translation>IntesisBox Modbus Multi    RS485   	Modbus-Master marca de A/A IntesisBox Multi</translation>
    </message>
    <message>
        <source>Set the Modbus baud rate, stop bit and parity bit as the interface requires: read each interface&apos;s (gateway&apos;s) setting and set its DIP switches to match this device&apos;s settings.</source>
        <translation>Ajuste la velocidad en baudios, el bit de parada y el bit de paridad Modbus según requiera la interfaz: consulte la configuración de cada interfaz (pasarela) y ajuste sus interruptores DIP para que coincidan con los ajustes de este dispositivo.</translation>
    </message>
</context>
<context>
    <name>ServerBlock</name>
    <message>
        <source>Server Information</source>
        <translation>Información del servidor</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Device Information:</source>
        <translation>Información del dispositivo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Disable Server</source>
        <translation>Desactivar servidor</translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation>Acceder al servidor por IP estática</translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation>Acceder al servidor por nombre de dominio</translation>
    </message>
    <message>
        <source>Server IP Address:</source>
        <translation>Dirección IP del servidor:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Nombre de dominio:</translation>
    </message>
    <message>
        <source>Server Password:</source>
        <translation>Contraseña del servidor:</translation>
    </message>
    <message>
        <source>DNS Server Information</source>
        <translation>Información del servidor DNS</translation>
    </message>
    <message>
        <source>DNS Server:</source>
        <translation>Servidor DNS:</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>¡Introduzca la dirección IP del servidor!</translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation>¡Introduzca el nombre de dominio!</translation>
    </message>
    <message>
        <source>The length of server password is 4 characters,please input again!</source>
        <translation>La contraseña del servidor debe tener 4 caracteres, ¡introdúzcala de nuevo!</translation>
    </message>
    <message>
        <source>Please input dns server!</source>
        <translation>¡Introduzca el servidor DNS!</translation>
    </message>
    <message>
        <source>Please input a valid dns server!</source>
        <translation>¡Introduzca un servidor DNS válido!</translation>
    </message>
    <message>
        <source>If the DNS server address is modified,the connection to the remote server may be lost,which may cause remote control and push messages to become unusable,are you sure to continue?</source>
        <translation>Si se modifica la dirección del servidor DNS, puede perderse la conexión con el servidor remoto, lo que puede dejar inutilizables el control remoto y los mensajes push, ¿seguro que desea continuar?</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;Network interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>
&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Se modificará la configuración de la interfaz de red, ¿desea cambiarla?<byte value="xd"/>
Haga clic en &apos;Sí&apos; para reiniciar el dispositivo y usar la nueva configuración.<byte value="xd"/>
Haga clic en &apos;No&apos; para volver.<byte value="xd"/>
&lt;/font&gt;</translation>
    </message>
    <message>
        <source>The server password takes printable ASCII characters only,please input again!</source>
        <translation>La contraseña del servidor solo admite caracteres ASCII imprimibles, ¡introdúzcala de nuevo!</translation>
    </message>
</context>
<context>
    <name>SetFunctionDialog</name>
    <message>
        <source>Set Function</source>
        <translation>Ajustar función</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Get Sensor Status (Time Out)!</source>
        <translation>¡Obtener estado del sensor (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos todavía no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
</context>
<context>
    <name>SetFunctionTemplate6</name>
    <message>
        <source>Current%1</source>
        <translation>Corriente%1</translation>
    </message>
    <message>
        <source>Voltage%1</source>
        <translation>Tensión%1</translation>
    </message>
</context>
<context>
    <name>SolarTemplate0</name>
    <message>
        <source>Solar Address</source>
        <translation>Dirección solar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Solar Status</source>
        <translation>Estado solar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Please input solar address!</source>
        <translation>¡Introduzca la dirección solar!</translation>
    </message>
</context>
<context>
    <name>SortTableWidget</name>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>The tableWidget doesn&apos;t support sorting!</source>
        <translation>¡La tabla no admite ordenación!</translation>
    </message>
</context>
<context>
    <name>SourceRadioTemplate0</name>
    <message>
        <source>Enable/Disable Source</source>
        <translation>Activar/desactivar fuente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Canales de radio</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Frequence</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Get Basic Information (Time Out)!</source>
        <translation>¡Obtener información básica (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Get Radio Channel Information (Time Out)!</source>
        <translation>¡Obtener información de canales de radio (tiempo agotado)!</translation>
    </message>
</context>
<context>
    <name>StepSetupDlg</name>
    <message>
        <source>Step Setup</source>
        <translation>Configuración de paso</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>N.º de paso</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>N.º de escena</translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation>Tiempo del paso (mm:ss:ms)</translation>
    </message>
    <message>
        <source>Modify Step Information</source>
        <translation>Modificar información del paso</translation>
    </message>
    <message>
        <source>Synchronously Modify Scene NO</source>
        <translation>Modificar N.º de escena de forma sincronizada</translation>
    </message>
    <message>
        <source>Synchronously Modify Step Time</source>
        <translation>Modificar tiempo del paso de forma sincronizada</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Zona actual:</translation>
    </message>
    <message>
        <source>Current Sequence:</source>
        <translation>Secuencia actual:</translation>
    </message>
</context>
<context>
    <name>TemperatureBlock</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Calibración:</translation>
    </message>
</context>
<context>
    <name>TemperatureCalibration</name>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
    <message>
        <source>Temperature Calibration &amp;&amp; Broadcast Temperature</source>
        <translation>Calibración de temperatura &amp;&amp; difusión de temperatura</translation>
    </message>
    <message>
        <source>Panel Temperature:</source>
        <translation>Temperatura del panel:</translation>
    </message>
    <message>
        <source>Subnet ID Of Target Device:</source>
        <translation>ID de subred del dispositivo de destino:</translation>
    </message>
    <message>
        <source>Device ID Of Target Device:</source>
        <translation>ID de dispositivo del dispositivo de destino:</translation>
    </message>
    <message>
        <source>Enable Temperature Broadcast</source>
        <translation>Activar difusión de temperatura</translation>
    </message>
    <message>
        <source>(If both subnet id and device id is 255 = broadcast to all network)</source>
        <translation>(Si el ID de subred y el ID de dispositivo son ambos 255 = difusión a toda la red)</translation>
    </message>
    <message>
        <source>Temperature Calibration 1:</source>
        <translation>Calibración de temperatura 1:</translation>
    </message>
    <message>
        <source>Temperature Calibration 2:</source>
        <translation>Calibración de temperatura 2:</translation>
    </message>
    <message>
        <source>Temperature Calibration 3:</source>
        <translation>Calibración de temperatura 3:</translation>
    </message>
    <message>
        <source>Temperature Calibration 4:</source>
        <translation>Calibración de temperatura 4:</translation>
    </message>
    <message>
        <source>Temperature Calibration 5:</source>
        <translation>Calibración de temperatura 5:</translation>
    </message>
    <message>
        <source>Temperature Calibration 6:</source>
        <translation>Calibración de temperatura 6:</translation>
    </message>
</context>
<context>
    <name>TemperatureTemplate0</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>TemperatureTemplate1</name>
    <message>
        <source>Temperature Logic</source>
        <translation>Lógica de temperatura</translation>
    </message>
    <message>
        <source>Temperature Logic 1</source>
        <translation>Lógica de temperatura 1</translation>
    </message>
    <message>
        <source>Temperature Logic 2</source>
        <translation>Lógica de temperatura 2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enable Logic</source>
        <translation>Activar lógica</translation>
    </message>
    <message>
        <source>Enable Flag</source>
        <translation>Activar indicador</translation>
    </message>
    <message>
        <source>(200~240)</source>
        <translation>(200~240)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Logic:</source>
        <translation>Lógica:</translation>
    </message>
    <message>
        <source>Temperature Min:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Temperature Max:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Flag NO:</source>
        <translation>N.º de indicador:</translation>
    </message>
    <message>
        <source>Flag Status:</source>
        <translation>Estado del indicador:</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Prm2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Prm3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Prm4</translation>
    </message>
    <message>
        <source>Please select temperature!</source>
        <translation>¡Seleccione la temperatura!</translation>
    </message>
    <message>
        <source>Please select flag status!</source>
        <translation>¡Seleccione el estado del indicador!</translation>
    </message>
    <message>
        <source>The temperature min can not be greater than the temperature max,Please select temperature again!</source>
        <translation>¡La temperatura mínima no puede ser mayor que la temperatura máxima! Seleccione la temperatura de nuevo.</translation>
    </message>
</context>
<context>
    <name>TimeCtrl</name>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>TimeCtrlEx</name>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>TimePage</name>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation>Fecha y hora del módulo de lógica</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation>(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation>Obtener hora del PC</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Geographic Location</source>
        <translation>Ubicación geográfica</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>(GMT </source>
        <translation>(GMT </translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Method For Prayer Time</source>
        <translation>Método para la hora de oración</translation>
    </message>
    <message>
        <source>Daylight Saving</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Shift 1 Hour Before(M/D):</source>
        <translation>Adelantar 1 hora (M/D):</translation>
    </message>
    <message>
        <source>Shift 1 Hour After(M/D):</source>
        <translation>Retrasar 1 hora (M/D):</translation>
    </message>
    <message>
        <source>Dhuhr,Maghrib Prayer Time</source>
        <translation>Hora de oración Dhuhr, Maghrib</translation>
    </message>
    <message>
        <source>Dhuhr:</source>
        <translation>Dhuhr:</translation>
    </message>
    <message>
        <source>Maghrib:</source>
        <translation>Maghrib:</translation>
    </message>
    <message>
        <source>Standard(Imams Shafii,Hanbali and Maliki)</source>
        <translation>Estándar (imanes Shafii, Hanbali y Maliki)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <translation>Hanafi</translation>
    </message>
    <message>
        <source>Date and time: set the device&apos;s date and time, or take the PC&apos;s with &quot;Get PC Time&quot;, then save them.

Location: choose the city with the &quot;Location&quot; button and save the location.

When the city is not in the list, type its latitude and longitude by hand.

Daylight saving: the device shifts its clock one hour earlier or later on the two dates each year.

Time zone, location, date and time together give the daily sunrise and sunset times the device uses.

Broadcast time shares the device&apos;s time on the bus, so that panels can show it and sensors can use it in their logic.

Broadcast the time of no more than one device on the bus (devices with a built-in clock: timers, security modules, energy meters and devices with an Internet connection).

Prayer time puts the five daily prayer times into the device&apos;s logic; the calculation settings are chosen by method.</source>
        <translation>Fecha y hora: ajuste la fecha y la hora del dispositivo, o tome las del PC con &quot;Obtener hora del PC&quot;, y guárdelas.

Ubicación: elija la ciudad con el botón &quot;Ubicación&quot; y guarde la ubicación.

Si la ciudad no está en la lista, escriba a mano su latitud y longitud.

Horario de verano: el dispositivo adelanta o retrasa su reloj una hora en las dos fechas de cada año.

La zona horaria, la ubicación, la fecha y la hora juntas determinan las horas diarias de amanecer y atardecer que usa el dispositivo.

La difusión de la hora comparte la hora del dispositivo en el bus, para que los paneles puedan mostrarla y los sensores usarla en su lógica.

Difunda la hora de un solo dispositivo en el bus (dispositivos con reloj integrado: temporizadores, módulos de seguridad, contadores de energía y dispositivos con conexión a Internet).

La hora de oración incorpora las cinco horas diarias de oración a la lógica del dispositivo; los ajustes de cálculo se eligen por método.</translation>
    </message>
</context>
<context>
    <name>TimeTemplate0</name>
    <message>
        <source>Time Source</source>
        <translation>Origen de la hora</translation>
    </message>
    <message>
        <source>Kez BUS/PC</source>
        <translation>Kez BUS/PC</translation>
    </message>
    <message>
        <source>Energy Meter1</source>
        <translation>Contador de energía 1</translation>
    </message>
    <message>
        <source>Energy Meter2</source>
        <translation>Contador de energía 2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TimeTemplate1</name>
    <message>
        <source>Sntp</source>
        <translation>Sntp</translation>
    </message>
    <message>
        <source>Disable Server</source>
        <translation>Desactivar servidor</translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation>Acceder al servidor por IP estática</translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation>Acceder al servidor por nombre de dominio</translation>
    </message>
    <message>
        <source>Server IP:</source>
        <translation>IP del servidor:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Nombre de dominio:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Update Time</source>
        <translation>Actualizar hora</translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation>Difusión de la hora</translation>
    </message>
    <message>
        <source>Please input server ip!</source>
        <translation>¡Introduzca la IP del servidor!</translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation>¡Introduzca el nombre de dominio!</translation>
    </message>
</context>
<context>
    <name>TrvRecords</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
</context>
<context>
    <name>ValveControlDlg</name>
    <message>
        <source>Valve Status</source>
        <translation>Estado de la válvula</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Modo de trabajo</translation>
    </message>
    <message>
        <source>Realtime Mode</source>
        <translation>Modo en tiempo real</translation>
    </message>
    <message>
        <source>Sleep Mode</source>
        <translation>Modo de reposo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Rain And Snow Delayed</source>
        <translation>Retardo por lluvia y nieve</translation>
    </message>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>Rain And Snow Delayed:</source>
        <translation>Retardo por lluvia y nieve:</translation>
    </message>
    <message>
        <source>Capacity Unit</source>
        <translation>Unidad de capacidad</translation>
    </message>
    <message>
        <source>Capacity Unit:</source>
        <translation>Unidad de capacidad:</translation>
    </message>
    <message>
        <source>Valve Running Status</source>
        <translation>Estado de funcionamiento de la válvula</translation>
    </message>
    <message>
        <source>Irrigation Time</source>
        <translation>Tiempo de riego</translation>
    </message>
    <message>
        <source>Irrigation Capacity</source>
        <translation>Capacidad de riego</translation>
    </message>
    <message>
        <source>Single Irrigation</source>
        <translation>Riego único</translation>
    </message>
    <message>
        <source>Cycle Irrigation</source>
        <translation>Riego cíclico</translation>
    </message>
    <message>
        <source>Total Time(hh:mm:ss):</source>
        <translation>Tiempo total (hh:mm:ss):</translation>
    </message>
    <message>
        <source>Total Capacity:</source>
        <translation>Capacidad total:</translation>
    </message>
    <message>
        <source>(L)</source>
        <translation>(L)</translation>
    </message>
    <message>
        <source>Irrigation Number:</source>
        <translation>Número de riegos:</translation>
    </message>
    <message>
        <source>Interval Time:</source>
        <translation>Tiempo de intervalo:</translation>
    </message>
</context>
<context>
    <name>VrfListPage</name>
    <message>
        <source>AC List Information</source>
        <translation>Información de la lista de A/A</translation>
    </message>
    <message>
        <source>AC NO.</source>
        <translation>N.º de A/A</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>ASCII AC NO.</source>
        <translation>N.º de A/A ASCII</translation>
    </message>
    <message>
        <source>VRF Gateway Address</source>
        <translation>Dirección de la pasarela VRF</translation>
    </message>
    <message>
        <source>MODBUS Status Address</source>
        <translation>Dirección de estado MODBUS</translation>
    </message>
    <message>
        <source>MODBUS Control Address</source>
        <translation>Dirección de control MODBUS</translation>
    </message>
    <message>
        <source>Reset Table</source>
        <translation>Restablecer tabla</translation>
    </message>
    <message>
        <source>Reset VRF</source>
        <translation>Restablecer VRF</translation>
    </message>
    <message>
        <source>AC Status</source>
        <translation>Estado del A/A</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the current mapping table and search again?</source>
        <translation>¿Seguro que desea borrar la tabla de correspondencias actual y volver a buscar?</translation>
    </message>
    <message>
        <source>You are trying to reset the device,are you sure?</source>
        <translation>Va a restablecer el dispositivo, ¿está seguro?</translation>
    </message>
</context>
<context>
    <name>WaterMeterTemplate0</name>
    <message>
        <source>Water Meter General Information</source>
        <translation>Información general del contador de agua</translation>
    </message>
    <message>
        <source>Modbus DevID Hexadecimal</source>
        <translation>DevID Modbus hexadecimal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Modbus DevID(0x01~0xF7)</source>
        <translation>DevID Modbus(0x01~0xF7)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Eliminar registro</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Water Meter Consumption</source>
        <translation>Consumo del contador de agua</translation>
    </message>
    <message>
        <source>Consumption(Degree)</source>
        <translation>Consumo (grados)</translation>
    </message>
    <message>
        <source>Modbus DevID(1~247)</source>
        <translation>DevID Modbus(1~247)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Modbus DevID </source>
        <translation>DevID Modbus </translation>
    </message>
    <message>
        <source> have changed,it will delete these records,are you sure</source>
        <translation> ha cambiado, se eliminarán estos registros, ¿está seguro</translation>
    </message>
    <message>
        <source>You try to delete record,are you sure?</source>
        <translation>Va a eliminar el registro, ¿está seguro?</translation>
    </message>
    <message>
        <source>You try to delete all records,are you sure?</source>
        <translation>Va a eliminar todos los registros, ¿está seguro?</translation>
    </message>
    <message>
        <source>Modbus DevID is invalid,please input new value!</source>
        <translation>El DevID Modbus no es válido, ¡introduzca un nuevo valor!</translation>
    </message>
    <message>
        <source>Read Successfully!</source>
        <translation>¡Lectura correcta!</translation>
    </message>
    <message>
        <source>Water Meter Offline!</source>
        <translation>¡Contador de agua desconectado!</translation>
    </message>
    <message>
        <source>Time Error!</source>
        <translation>¡Error de hora!</translation>
    </message>
    <message>
        <source>Water Meter:No Config,Response Ok!</source>
        <translation>Contador de agua: sin configurar, ¡respuesta correcta!</translation>
    </message>
</context>
<context>
    <name>WeekItem</name>
    <message>
        <source>The week has been changed!</source>
        <translation>¡Se ha cambiado la semana!</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
</context>
<context>
    <name>WindDirectionItem</name>
    <message>
        <source>The wind direction has been changed!</source>
        <translation>¡Se ha cambiado la dirección del viento!</translation>
    </message>
    <message>
        <source>Wind Direction</source>
        <translation>Dirección del viento</translation>
    </message>
</context>
<context>
    <name>WindowFieldsItem</name>
    <message>
        <source>The time has been changed!</source>
        <translation>¡Se ha cambiado la hora!</translation>
    </message>
    <message>
        <source>The date has been changed!</source>
        <translation>¡Se ha cambiado la fecha!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>ZigbeeAreaSetupDlg</name>
    <message>
        <source>The device is offline,and any changes to it won&apos;t take effect until it&apos;s powered back on.</source>
        <translation>El dispositivo está desconectado y los cambios no tendrán efecto hasta que vuelva a encenderse.</translation>
    </message>
    <message>
        <source>Device online</source>
        <translation>Dispositivo en línea</translation>
    </message>
</context>
<context>
    <name>ZigbeeCurtainDlg</name>
    <message>
        <source>Curtain</source>
        <translation>Cortina</translation>
    </message>
    <message>
        <source>Curtain NO:</source>
        <translation>N.º de cortina:</translation>
    </message>
    <message>
        <source>The curtain no has existed,please input new value!</source>
        <translation>El N.º de cortina ya existe, ¡introduzca un nuevo valor!</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>cortina</translation>
    </message>
    <message>
        <source>The curtain no can not be 255,please input new value!</source>
        <translation>El N.º de cortina no puede ser 255, ¡introduzca un nuevo valor!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceItem</name>
    <message>
        <source>Security Sensor</source>
        <translation>Sensor de seguridad</translation>
    </message>
    <message>
        <source>Sensor Type:</source>
        <translation>Tipo de sensor:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
</context>
<context>
    <name>ZigbeeDevicePage</name>
    <message>
        <source>The device took a new number, but its project row could not be moved!</source>
        <translation>¡El dispositivo tomó un número nuevo, pero no se pudo mover su fila del proyecto!</translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceTemplate0</name>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Cortina</translation>
    </message>
    <message>
        <source>Security Sensor</source>
        <translation>Sensor de seguridad</translation>
    </message>
    <message>
        <source>Remote Key</source>
        <translation>Tecla del mando</translation>
    </message>
    <message>
        <source>Unknown Devices</source>
        <translation>Dispositivos desconocidos</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices</source>
        <translation>&amp;Eliminar los dispositivos seleccionados</translation>
    </message>
    <message>
        <source>Please select one item you want to delete!</source>
        <translation>¡Seleccione el elemento que desea eliminar!</translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceTemplate1</name>
    <message>
        <source>Power Management Device</source>
        <translation>Dispositivo de gestión de energía</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Lighting Device</source>
        <translation>Dispositivo de iluminación</translation>
    </message>
    <message>
        <source>Security Device</source>
        <translation>Dispositivo de seguridad</translation>
    </message>
    <message>
        <source>Zone NO.</source>
        <translation>N.º de zona</translation>
    </message>
    <message>
        <source>Curtain Device</source>
        <translation>Dispositivo de cortina</translation>
    </message>
    <message>
        <source>Curtain NO.</source>
        <translation>N.º de cortina</translation>
    </message>
    <message>
        <source>Fan Temperature Device</source>
        <translation>Dispositivo de ventilador/temperatura</translation>
    </message>
    <message>
        <source>AC NO.</source>
        <translation>N.º de A/A</translation>
    </message>
    <message>
        <source>Scene Switch Device</source>
        <translation>Dispositivo de interruptor de escenas</translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation>N.º de tecla</translation>
    </message>
    <message>
        <source>ROT Device</source>
        <translation>Dispositivo ROT</translation>
    </message>
    <message>
        <source>Environment Device</source>
        <translation>Dispositivo de ambiente</translation>
    </message>
    <message>
        <source>Environment NO.</source>
        <translation>N.º de ambiente</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Dispositivo desconocido</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Address</source>
        <translation>&amp;Eliminar los dispositivos seleccionados por dirección</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Record NO</source>
        <translation>E&amp;liminar los dispositivos seleccionados por N.º de registro</translation>
    </message>
    <message>
        <source>&amp;Refresh Device Battery Info</source>
        <translation>&amp;Actualizar información de batería de los dispositivos</translation>
    </message>
    <message>
        <source>&amp;ROT Upgrade</source>
        <translation>Actualización &amp;ROT</translation>
    </message>
    <message>
        <source>&amp;OTA Upgrade</source>
        <translation>Actualización &amp;OTA</translation>
    </message>
    <message>
        <source>You try to delete the address(%1),are you sure?</source>
        <translation>Va a eliminar la dirección (%1), ¿está seguro?</translation>
    </message>
    <message>
        <source>You try to delete the address(%1),there may be many items,are you sure?</source>
        <translation>Va a eliminar la dirección (%1), puede haber muchos elementos, ¿está seguro?</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
</context>
<context>
    <name>ZigbeeDisbindNetworkDlg</name>
    <message>
        <source>The zigbee network will be disbanded,all devices will leave the network,and short addresses in the current network will no longer be available.The operation takes 20 seconds.Continue to do this?</source>
        <translation>La red Zigbee se disolverá, todos los dispositivos abandonarán la red y las direcciones cortas de la red actual dejarán de estar disponibles. La operación tarda 20 segundos. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>ZigbeeGatewayDlg</name>
    <message>
        <source>The daemon upgrading file is invalid!</source>
        <translation>¡El archivo de actualización del daemon no es válido!</translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading.</source>
        <translation>Preparando la actualización del daemon.</translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading (Time Out)!</source>
        <translation>¡Preparando la actualización del daemon (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress.</source>
        <translation>Enviando el archivo de actualización del daemon.</translation>
    </message>
    <message>
        <source>Failed to open daemon upgrading file!</source>
        <translation>¡No se pudo abrir el archivo de actualización del daemon!</translation>
    </message>
    <message>
        <source>The daemon upgrading file can not be empty!</source>
        <translation>¡El archivo de actualización del daemon no puede estar vacío!</translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress (Time Out)!</source>
        <translation>¡Enviando el archivo de actualización del daemon (tiempo agotado)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Se ha enviado el archivo de actualización del daemon y la aplicación de la pasarela debe actualizarse,&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Get the daemon upgrading status (Time Out)!</source>
        <translation>¡Obtener el estado de actualización del daemon (tiempo agotado)!</translation>
    </message>
    <message>
        <source>The firmware upgrading file is invalid!</source>
        <translation>¡El archivo de actualización de firmware no es válido!</translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading.</source>
        <translation>Preparando la actualización de firmware.</translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading (Time Out)!</source>
        <translation>¡Preparando la actualización de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress.</source>
        <translation>Enviando el archivo de actualización de firmware.</translation>
    </message>
    <message>
        <source>Failed to open firmware upgrading file!</source>
        <translation>¡No se pudo abrir el archivo de actualización de firmware!</translation>
    </message>
    <message>
        <source>The firmware upgrading file can not be empty!</source>
        <translation>¡El archivo de actualización de firmware no puede estar vacío!</translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress (Time Out)!</source>
        <translation>¡Enviando el archivo de actualización de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Se ha enviado el archivo de actualización de firmware y la aplicación de la pasarela debe actualizarse,&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Get the firmware upgrading status (Time Out)!</source>
        <translation>¡Obtener el estado de actualización de firmware (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation>Ruta del archivo de actualización:</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>SDK</source>
        <translation>SDK</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Proto</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Daemon Version</source>
        <translation>Versión del daemon</translation>
    </message>
    <message>
        <source>Update Time(Every 30s)</source>
        <translation>Hora de actualización (cada 30s)</translation>
    </message>
    <message>
        <source>If the current firmware version of Kez-QRN-VX-LDP-V4 is less than 1.04,in order to simultaneously update the daemon and the firmware,you need to flash the new firmware once first,and then flash it again after the SDK is loaded.</source>
        <translation>Si la versión de firmware actual de Kez-QRN-VX-LDP-V4 es inferior a 1.04, para actualizar a la vez el daemon y el firmware debe grabar primero el nuevo firmware una vez y volver a grabarlo después de cargar el SDK.</translation>
    </message>
    <message>
        <source>Kez ZB Gateway V1.03</source>
        <translation>Kez ZB Gateway V1.03</translation>
    </message>
    <message>
        <source>H5</source>
        <translation>H5</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <translation>No cargado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>so(*.so)</source>
        <translation>so(*.so)</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>¡Seleccione la red local!</translation>
    </message>
    <message>
        <source>Please select upgrade file!</source>
        <translation>¡Seleccione el archivo de actualización!</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>¡No hay dispositivos!</translation>
    </message>
    <message>
        <source>Please select one device!</source>
        <translation>¡Seleccione un dispositivo!</translation>
    </message>
    <message>
        <source>Don&apos;t select many devices!</source>
        <translation>¡No seleccione varios dispositivos!</translation>
    </message>
    <message>
        <source>The upgrade file does not match the target device, please check again.</source>
        <translation>El archivo de actualización no corresponde al dispositivo de destino, compruébelo de nuevo.</translation>
    </message>
    <message>
        <source>Please double-check whether the upgrade file is correct,otherwise it will lead to unpredictable risks,and whether to continue the upgrade?</source>
        <translation>Compruebe bien si el archivo de actualización es correcto, ya que de lo contrario puede provocar riesgos imprevisibles. ¿Desea continuar con la actualización?</translation>
    </message>
    <message>
        <source>Kez ZB Gateway V1.04</source>
        <translation>Kez ZB Gateway V1.04</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon has been successfully upgraded.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;El daemon se ha actualizado correctamente.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded &lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;El firmware se ha actualizado correctamente &lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;and needs to be powered off and on again to take effect.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;y es necesario apagarlo y volver a encenderlo para que surta efecto.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The gateway application is waiting for an automatic restart.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;La aplicación de la pasarela está esperando un reinicio automático.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation>¡Restablecer dispositivo (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation>¡No se pudo restablecer el dispositivo!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;El firmware se ha actualizado correctamente.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;it will take some seconds,please wait for moment.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;tardará unos segundos, espere un momento.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Gateway Has Confirmed No Chunk Of The Daemon File!</source>
        <translation>Actualización detenida: ¡la pasarela no ha confirmado ningún bloque del archivo del daemon!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: After Chunk %1 Of %2 Of The Daemon File, The Gateway Holds Part Of An Image!</source>
        <translation>Actualización detenida tras el bloque %1 de %2 del archivo del daemon: ¡la pasarela contiene parte de una imagen!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: All %1 Chunks Of The Daemon File Have Been Sent, The Gateway Has Not Confirmed The Image!</source>
        <translation>Actualización detenida: se han enviado los %1 bloques del archivo del daemon, ¡la pasarela no ha confirmado la imagen!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Gateway Has Confirmed No Chunk Of The Firmware File!</source>
        <translation>Actualización detenida: ¡la pasarela no ha confirmado ningún bloque del archivo de firmware!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: After Chunk %1 Of %2 Of The Firmware File, The Gateway Holds Part Of An Image!</source>
        <translation>Actualización detenida tras el bloque %1 de %2 del archivo de firmware: ¡la pasarela contiene parte de una imagen!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: All %1 Chunks Of The Firmware File Have Been Sent, The Gateway Has Not Confirmed The Image!</source>
        <translation>Actualización detenida: se han enviado los %1 bloques del archivo de firmware, ¡la pasarela no ha confirmado la imagen!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Daemon Has Been Upgraded, The Firmware File Has Not Been Sent!</source>
        <translation>Actualización detenida: el daemon se ha actualizado, ¡no se ha enviado el archivo de firmware!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Firmware Has Been Upgraded, The Gateway Has Not Been Restarted!</source>
        <translation>Actualización detenida: el firmware se ha actualizado, ¡la pasarela no se ha reiniciado!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Upgrading..., are you sure to end upgrade and exit?</source>
        <translation>Actualización en curso..., ¿seguro que desea finalizar la actualización y salir?</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The firmware has been successfully upgraded and needs to be powered off and on again to take effect.</source>
        <translation>Actualización detenida: el firmware se ha actualizado correctamente y es necesario apagarlo y volver a encenderlo para que surta efecto.</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Firmware Has Been Upgraded, The Gateway Has Not Confirmed Its Restart!</source>
        <translation>Actualización detenida: el firmware se ha actualizado, ¡la pasarela no ha confirmado su reinicio!</translation>
    </message>
    <message>
        <source>A gateway&apos;s status frame arrived incomplete; the list was not changed.</source>
        <translation>La trama de estado de una pasarela llegó incompleta; la lista no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>ZigbeeLogDlg</name>
    <message>
        <source>Log Recrod List</source>
        <translation>Lista de registros</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Get Log Records (Time Out)!</source>
        <translation>¡Obtener registros (tiempo agotado)!</translation>
    </message>
    <message>
        <source>Failed To Get Log Records!</source>
        <translation>¡No se pudieron obtener los registros!</translation>
    </message>
</context>
<context>
    <name>ZigbeeRemoteKeyDlg</name>
    <message>
        <source>Wall</source>
        <translation>Pared</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Combination On/Off</source>
        <translation>Combinación encendido/apagado</translation>
    </message>
    <message>
        <source>Combination On</source>
        <translation>Combinación encendido</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Remote Key</source>
        <translation>Tecla del mando</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Key NO:</source>
        <translation>N.º de tecla:</translation>
    </message>
    <message>
        <source>The key no has existed,please input new value!</source>
        <translation>El N.º de tecla ya existe, ¡introduzca un nuevo valor!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Los datos aún no se han leído y no se pueden modificar, ¡vuelva a leerlos!</translation>
    </message>
    <message>
        <source>Too many entries to save in one packet (at most %1)!</source>
        <translation>¡Demasiadas entradas para guardar en un paquete (como máximo %1)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>ZigbeeSceneSetupDlg</name>
    <message>
        <source>Scene Setup</source>
        <translation>Configuración de escena</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Channels Of Current Scene</source>
        <translation>Canales de la escena actual</translation>
    </message>
    <message>
        <source>Synchronously Modify Action</source>
        <translation>Modificar acción de forma sincronizada</translation>
    </message>
    <message>
        <source>Synchronously Modify State</source>
        <translation>Modificar estado de forma sincronizada</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Zona actual:</translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation>Escena actual:</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Regulador</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Cool Warm</source>
        <translation>Frío/cálido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>On Off</source>
        <translation>Encendido/apagado</translation>
    </message>
</context>
<context>
    <name>ZigbeeSecurityBasicDlg</name>
    <message>
        <source>Console Address</source>
        <translation>Dirección de la consola</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID de subred:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID de dispositivo:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>¡Introduzca el ID de subred y el ID de dispositivo!</translation>
    </message>
</context>
<context>
    <name>ZigbeeSecurityBypassDlg</name>
    <message>
        <source>Auto Bypass</source>
        <translation>Anulación automática</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID subred</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID disp.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Target From</source>
        <translation>Objetivo desde</translation>
    </message>
    <message>
        <source>When about to arm,this module will be checked if everyone is ok.for example,if windows are closed,you can select up to 16 devices for checking.</source>
        <translation>Al ir a armar, este módulo comprueba si todo está en orden, por ejemplo si las ventanas están cerradas; puede seleccionar hasta 16 dispositivos para comprobar.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>ZigbeeSecuritySensorDlg</name>
    <message>
        <source>Security Sensor</source>
        <translation>Sensor de seguridad</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>N.º de zona:</translation>
    </message>
    <message>
        <source>The zone no has existed,please input new value!</source>
        <translation>El N.º de zona ya existe, ¡introduzca un nuevo valor!</translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation>Añadir a la página de inicio</translation>
    </message>
    <message>
        <source>Burglar Test</source>
        <translation>Prueba de intrusión</translation>
    </message>
    <message>
        <source>Fire Test</source>
        <translation>Prueba de incendio</translation>
    </message>
    <message>
        <source>Police Panic Test</source>
        <translation>Prueba de pánico policial</translation>
    </message>
    <message>
        <source>DoorBell Test</source>
        <translation>Prueba de timbre</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Detener prueba</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>¡El comentario no puede estar vacío!</translation>
    </message>
    <message>
        <source>homepage sensor</source>
        <translation>sensor de la página de inicio</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>Testing...,you need to stop the test,are you sure to continue?</source>
        <translation>Prueba en curso..., debe detener la prueba, ¿seguro que desea continuar?</translation>
    </message>
</context>
</TS>
