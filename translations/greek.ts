<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name></name>
    <message>
        <source>Time Point</source>
        <translation>Χρονικό σημείο</translation>
    </message>
    <message>
        <source>The time point has been changed!</source>
        <translation>Το χρονικό σημείο άλλαξε!</translation>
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
        <translation>Copyright (C) 2024 Kez Building Automation Ltd. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>1 Commissioning Road, Automation Park</source>
        <translation>1 Commissioning Road, Automation Park</translation>
    </message>
    <message>
        <source>This software uses libraries from the Qt Toolkit under the GNU LGPLv3 license.For the full license text, please refer to the LICENSE file in the installation package.</source>
        <translation>Αυτό το λογισμικό χρησιμοποιεί βιβλιοθήκες του Qt Toolkit υπό την άδεια GNU LGPLv3.Για το πλήρες κείμενο της άδειας, ανατρέξτε στο αρχείο LICENSE του πακέτου εγκατάστασης.</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos; style=&apos;color: blue; text-decoration: underline;&apos;&gt;View Full License Text&lt;/a&gt;</source>
        <translation>&lt;a href=&apos;#&apos; style=&apos;color: blue; text-decoration: underline;&apos;&gt;Προβολή πλήρους κειμένου άδειας&lt;/a&gt;</translation>
    </message>
    <message>
        <source>About Kez Configuration Software</source>
        <translation>Σχετικά με το λογισμικό ρυθμίσεων Kez</translation>
    </message>
    <message>
        <source>License file not found in the installation directory.
Please visit https://www.qt.io/licensing/ for the license terms of the Qt Toolkit.</source>
        <translation>Το αρχείο άδειας δεν βρέθηκε στον κατάλογο εγκατάστασης.
Επισκεφθείτε το https://www.qt.io/licensing/ για τους όρους άδειας του Qt Toolkit.</translation>
    </message>
    <message>
        <source>Qt LGPLv3 License</source>
        <translation>Άδεια Qt LGPLv3</translation>
    </message>
</context>
<context>
    <name>AcControlPage</name>
    <message>
        <source>AC %1</source>
        <translation>Κλιματιστικό %1</translation>
    </message>
    <message>
        <source>AC:</source>
        <translation>Κλιματιστικό:</translation>
    </message>
    <message>
        <source>Enable HVAC Stand Alone</source>
        <translation>Ενεργοποίηση αυτόνομης λειτουργίας HVAC</translation>
    </message>
    <message>
        <source>Enable AC Page</source>
        <translation>Ενεργοποίηση σελίδας κλιματιστικού</translation>
    </message>
    <message>
        <source>AC Name:</source>
        <translation>Όνομα κλιματιστικού:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>AC Type Setting</source>
        <translation>Ρύθμιση τύπου κλιματιστικού</translation>
    </message>
    <message>
        <source>HVAC/AUTO IR</source>
        <translation>HVAC/ΑΥΤΟΜΑΤΟ IR</translation>
    </message>
    <message>
        <source>FCU</source>
        <translation>FCU</translation>
    </message>
    <message>
        <source>LEARN IR</source>
        <translation>ΕΚΜΑΘΗΣΗ IR</translation>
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
        <translation>Θερμοκρασία πάνελ:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Section:</source>
        <translation>Τμήμα:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>ModBus Slave ID/LID:</source>
        <translation>Modbus ID υποτελούς/LID:</translation>
    </message>
    <message>
        <source>Indoor Unit ID:</source>
        <translation>ID εσωτερικής μονάδας:</translation>
    </message>
    <message>
        <source>AC Control Setting</source>
        <translation>Ρύθμιση ελέγχου κλιματιστικού</translation>
    </message>
    <message>
        <source>Modify Commands...</source>
        <translation>Τροποποίηση εντολών...</translation>
    </message>
    <message>
        <source>Infrared Control:</source>
        <translation>Υπέρυθρος έλεγχος:</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID υποδ.</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID συσκ.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Παρ.1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Παρ.2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Παρ.3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Παρ.4</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Temperature Calibration &amp;&amp; Broadcast Temperature</source>
        <translation>Βαθμονόμηση θερμοκρασίας &amp;&amp; εκπομπή θερμοκρασίας</translation>
    </message>
    <message>
        <source>Enable Temperature Broadcast</source>
        <translation>Ενεργοποίηση εκπομπής θερμοκρασίας</translation>
    </message>
    <message>
        <source>Subnet ID Of Target Device:</source>
        <translation>ID υποδικτύου συσκευής προορισμού:</translation>
    </message>
    <message>
        <source>Device ID Of Target Device:</source>
        <translation>ID συσκευής προορισμού:</translation>
    </message>
    <message>
        <source>(If both subnet id and device id is 255 = broadcast to all network)</source>
        <translation>(Αν το ID υποδικτύου και το ID συσκευής είναι 255 = εκπομπή σε όλο το δίκτυο)</translation>
    </message>
    <message>
        <source>Kez Thermostat AC Control</source>
        <translation>Έλεγχος κλιματιστικού από θερμοστάτη Kez</translation>
    </message>
    <message>
        <source>Automatic Control</source>
        <translation>Αυτόματος έλεγχος</translation>
    </message>
    <message>
        <source>Other Setup</source>
        <translation>Άλλες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Slave Setting</source>
        <translation>Ρύθμιση υποτελούς</translation>
    </message>
    <message>
        <source>Enable Current Slave NO</source>
        <translation>Ενεργοποίηση τρέχοντος αρ. υποτελούς</translation>
    </message>
    <message>
        <source>(If turn it on,you will lose the control of main ac!)</source>
        <translation>(Αν το ενεργοποιήσετε, θα χάσετε τον έλεγχο του κύριου κλιματιστικού!)</translation>
    </message>
    <message>
        <source>Slave NO:</source>
        <translation>Αρ. υποτελούς:</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>Αρ. κλιματιστικού:</translation>
    </message>
    <message>
        <source>Subnet ID Of Panel:</source>
        <translation>ID υποδικτύου πάνελ:</translation>
    </message>
    <message>
        <source>Device ID Of Panel:</source>
        <translation>ID συσκευής πάνελ:</translation>
    </message>
    <message>
        <source>AC Status</source>
        <translation>Κατάσταση κλιματιστικού</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please select section!</source>
        <translation>Επιλέξτε τμήμα!</translation>
    </message>
    <message>
        <source>Please input modbus slave id/lid and indoor unit id!</source>
        <translation>Εισαγάγετε Modbus ID υποτελούς/LID και ID εσωτερικής μονάδας!</translation>
    </message>
    <message>
        <source>Please input ac no!</source>
        <translation>Εισαγάγετε αρ. κλιματιστικού!</translation>
    </message>
    <message>
        <source>Please select infrared control!</source>
        <translation>Επιλέξτε υπέρυθρο έλεγχο!</translation>
    </message>
</context>
<context>
    <name>AcWidgetBase</name>
    <message>
        <source>Room Temperature</source>
        <translation>Θερμοκρασία δωματίου</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>ΑΥΤΟΜΑΤΟ</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>ΧΑΜΗΛΗ</translation>
    </message>
    <message>
        <source>MED</source>
        <translation>ΜΕΣΑΙΑ</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ΥΨΗΛΗ</translation>
    </message>
    <message>
        <source>COOL</source>
        <translation>ΨΥΞΗ</translation>
    </message>
    <message>
        <source>HEAT</source>
        <translation>ΘΕΡΜΑΝΣΗ</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>ΑΝΕΜΙΣΤΗΡΑΣ</translation>
    </message>
</context>
<context>
    <name>AddressInfoPage</name>
    <message>
        <source>On/Off</source>
        <translation>Ενεργό/Ανενεργό</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Εικονίδιο</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Συμπληρώστε όλο το περιεχόμενο!</translation>
    </message>
    <message>
        <source>10F Sensor</source>
        <translation>Αισθητήρας 10F</translation>
    </message>
    <message>
        <source>Dry Sensor</source>
        <translation>Αισθητήρας ξηρής επαφής</translation>
    </message>
    <message>
        <source>Zigbee Sensor</source>
        <translation>Αισθητήρας Zigbee</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoMainPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation>Κύριο παράθυρο</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage0</name>
    <message>
        <source>Temperature Type</source>
        <translation>Τύπος θερμοκρασίας</translation>
    </message>
    <message>
        <source>Temperature Type:</source>
        <translation>Τύπος θερμοκρασίας:</translation>
    </message>
    <message>
        <source>AirConditioner Control</source>
        <translation>Έλεγχος κλιματιστικού</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Ψύξη</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Θέρμανση</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>ΑΝΕΜΙΣΤΗΡΑΣ</translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation>Ταχύτητα ΑΝΕΜΙΣΤΗΡΑ:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Temperature Source Setting</source>
        <translation>Ρύθμιση πηγής θερμοκρασίας</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Εσωτερική</translation>
    </message>
    <message>
        <source>Indoor And Outdoor</source>
        <translation>Εσωτερική και εξωτερική</translation>
    </message>
    <message>
        <source>Humidity Enable/Disable</source>
        <translation>Ενεργοποίηση/απενεργοποίηση υγρασίας</translation>
    </message>
    <message>
        <source>Temperature Enable/Disable</source>
        <translation>Ενεργοποίηση/απενεργοποίηση θερμοκρασίας</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>OLED Screen Saver</source>
        <translation>Προφύλαξη οθόνης OLED</translation>
    </message>
    <message>
        <source>Keep OLED Screen Alway On</source>
        <translation>Οθόνη OLED πάντα αναμμένη</translation>
    </message>
    <message>
        <source>Turn Off OLED If Both AC/FH Is Off</source>
        <translation>Σβήσιμο OLED όταν κλιματιστικό και ενδοδαπέδια θέρμανση είναι ανενεργά</translation>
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
        <translation>Ρύθμιση εξοικονόμησης ενέργειας</translation>
    </message>
    <message>
        <source>Turn Off FAN If No Cooling</source>
        <translation>Σβήσιμο ΑΝΕΜΙΣΤΗΡΑ χωρίς ψύξη</translation>
    </message>
    <message>
        <source>Set Limit Tolerance Control:</source>
        <translation>Ρύθμιση ανοχής ορίου ελέγχου:</translation>
    </message>
    <message>
        <source>Turn Off FAN If No Heating</source>
        <translation>Σβήσιμο ΑΝΕΜΙΣΤΗΡΑ χωρίς θέρμανση</translation>
    </message>
    <message>
        <source>Turn Off FAN If No Cooling Or Heating</source>
        <translation>Σβήσιμο ΑΝΕΜΙΣΤΗΡΑ χωρίς ψύξη ή θέρμανση</translation>
    </message>
    <message>
        <source>Black Out Setting</source>
        <translation>Ρύθμιση μετά από διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>Return To Last Status Upon Power On</source>
        <translation>Επιστροφή στην τελευταία κατάσταση κατά την ενεργοποίηση</translation>
    </message>
    <message>
        <source>A/C Off Upon Power Restore</source>
        <translation>Κλιματιστικό ανενεργό κατά την επαναφορά ρεύματος</translation>
    </message>
    <message>
        <source>Please select temperature type!</source>
        <translation>Επιλέξτε τύπο θερμοκρασίας!</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage1</name>
    <message>
        <source>Temperature Range</source>
        <translation>Εύρος θερμοκρασίας</translation>
    </message>
    <message>
        <source>Cool Range</source>
        <translation>Εύρος ψύξης</translation>
    </message>
    <message>
        <source>Heat Range</source>
        <translation>Εύρος θέρμανσης</translation>
    </message>
    <message>
        <source>Auto Range</source>
        <translation>Εύρος αυτόματης λειτουργίας</translation>
    </message>
    <message>
        <source>Low-Limit:</source>
        <translation>Κάτω όριο:</translation>
    </message>
    <message>
        <source>High-Limit:</source>
        <translation>Άνω όριο:</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage2</name>
    <message>
        <source>Temperature Sensor Monitor Settings</source>
        <translation>Ρυθμίσεις παρακολούθησης αισθητήρων θερμοκρασίας</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Αισθητήρας θερμοκρασίας %1</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage3</name>
    <message>
        <source>Temperature Sensor Moods Settings</source>
        <translation>Ρυθμίσεις ατμοσφαιρών αισθητήρων θερμοκρασίας</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Moods %1</source>
        <translation>Ατμόσφαιρα %1</translation>
    </message>
    <message>
        <source>Moods Switch:</source>
        <translation>Διακόπτης ατμόσφαιρας:</translation>
    </message>
    <message>
        <source>Moods:</source>
        <translation>Ατμόσφαιρες:</translation>
    </message>
    <message>
        <source>Temperature Sensor</source>
        <translation>Αισθητήρας θερμοκρασίας</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation>Αισθητήρας θερμοκρασίας %1</translation>
    </message>
    <message>
        <source>Please select moods!</source>
        <translation>Επιλέξτε ατμόσφαιρες!</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation>Εισαγάγετε κανάλι!</translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage4</name>
    <message>
        <source>Humidity Sensor Monitor Settings</source>
        <translation>Ρυθμίσεις παρακολούθησης αισθητήρων υγρασίας</translation>
    </message>
    <message>
        <source>Humidity Sensor %1</source>
        <translation>Αισθητήρας υγρασίας %1</translation>
    </message>
</context>
<context>
    <name>AirConditionerTemplate10</name>
    <message>
        <source>Save Comment</source>
        <translation>Αποθήκευση σχολίου</translation>
    </message>
</context>
<context>
    <name>AirConditionerTemplate7</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>AirQualityItem</name>
    <message>
        <source>Excellent</source>
        <translation>Εξαιρετική</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Low Risk</source>
        <translation>Χαμηλός κίνδυνος</translation>
    </message>
    <message>
        <source>Medium Risk</source>
        <translation>Μέτριος κίνδυνος</translation>
    </message>
    <message>
        <source>High Risk</source>
        <translation>Υψηλός κίνδυνος</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
</context>
<context>
    <name>AppTemplate0</name>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>3 Channels</source>
        <translation>3 κανάλια</translation>
    </message>
    <message>
        <source>1 Channel 3 Values</source>
        <translation>1 κανάλι 3 τιμές</translation>
    </message>
    <message>
        <source>Weather Station Setting</source>
        <translation>Ρύθμιση μετεωρολογικού σταθμού</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Health Sensor Setting</source>
        <translation>Ρύθμιση αισθητήρα υγείας</translation>
    </message>
    <message>
        <source>Enable Health Sensor</source>
        <translation>Ενεργοποίηση αισθητήρα υγείας</translation>
    </message>
</context>
<context>
    <name>AppliancePage</name>
    <message>
        <source>RealTime Status</source>
        <translation>Κατάσταση σε πραγματικό χρόνο</translation>
    </message>
    <message>
        <source>Setting Status</source>
        <translation>Κατάσταση ρύθμισης</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Πλήρης</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>%1 Hours</source>
        <translation>%1 ώρες</translation>
    </message>
</context>
<context>
    <name>AreaCommentDlg</name>
    <message>
        <source>Area Comment</source>
        <translation>Σχόλιο ζώνης</translation>
    </message>
    <message>
        <source>Modify Area Comment</source>
        <translation>Τροποποίηση σχολίου ζώνης</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>Αρ. ζώνης</translation>
    </message>
</context>
<context>
    <name>AreaPage</name>
    <message>
        <source>Area NO.</source>
        <translation>Αρ. ζώνης</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>QTY Of Channels</source>
        <translation>Πλήθος καναλιών</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα ζώνη:</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Ζώνη</translation>
    </message>
    <message>
        <source>Area Information</source>
        <translation>Πληροφορίες ζώνης</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Σύνολο ζωνών:</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>Τρέχον κανάλι:</translation>
    </message>
    <message>
        <source>Channels Of Current Area</source>
        <translation>Κανάλια τρέχουσας ζώνης</translation>
    </message>
    <message>
        <source>Area Modification</source>
        <translation>Τροποποίηση ζώνης</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ρύθμιση</translation>
    </message>
</context>
<context>
    <name>AreaSetupDlg</name>
    <message>
        <source>Channel for allocation does not exist!</source>
        <translation>Το κανάλι προς κατανομή δεν υπάρχει!</translation>
    </message>
    <message>
        <source>Channel in current area does not exist!</source>
        <translation>Το κανάλι στην τρέχουσα ζώνη δεν υπάρχει!</translation>
    </message>
    <message>
        <source>Empty area,don&apos;t need to clear again!</source>
        <translation>Κενή ζώνη, δεν χρειάζεται νέα εκκαθάριση!</translation>
    </message>
</context>
<context>
    <name>AreaSetupFrame</name>
    <message>
        <source>Area Setup</source>
        <translation>Ρύθμιση ζωνών</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Max Channels:</source>
        <translation>Μέγιστος αριθμός καναλιών:</translation>
    </message>
    <message>
        <source>Channels Waiting Allocation</source>
        <translation>Κανάλια σε αναμονή κατανομής</translation>
    </message>
    <message>
        <source>Current Area No:</source>
        <translation>Αρ. τρέχουσας ζώνης:</translation>
    </message>
    <message>
        <source>Max Area Number:</source>
        <translation>Μέγιστος αριθμός ζωνών:</translation>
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
        <translation>Επιλογή όλων &lt;-</translation>
    </message>
    <message>
        <source>Delete All &lt;-</source>
        <translation>Διαγραφή όλων &lt;-</translation>
    </message>
    <message>
        <source>Create New Area</source>
        <translation>Δημιουργία νέας ζώνης</translation>
    </message>
    <message>
        <source>Channels In Current Area</source>
        <translation>Κανάλια στην τρέχουσα ζώνη</translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation>Επιλογή ζώνης</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Εκκαθάριση όλων</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Channel for allocation does not exist!</source>
        <translation>Το κανάλι προς κατανομή δεν υπάρχει!</translation>
    </message>
    <message>
        <source>Channel in current area does not exist!</source>
        <translation>Το κανάλι στην τρέχουσα ζώνη δεν υπάρχει!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Are you sure to clear all previous area?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να εκκαθαρίσετε όλες τις προηγούμενες ζώνες;</translation>
    </message>
</context>
<context>
    <name>AreaTabPage</name>
    <message>
        <source>Select Area</source>
        <translation>Επιλογή ζώνης</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Ζώνη:</translation>
    </message>
</context>
<context>
    <name>ArmingGeneralPage</name>
    <message>
        <source>Arming Setting</source>
        <translation>Ρύθμιση όπλισης</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Auto Arming</source>
        <translation>Αυτόματη όπλιση</translation>
    </message>
    <message>
        <source>Auto Disarming</source>
        <translation>Αυτόματη αφόπλιση</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Εκτός σπιτιού</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Νύχτα</translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation>Νύχτα με επισκέπτες</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Voltage Parameters</source>
        <translation>Παράμετροι τάσης</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Battery Voltage:</source>
        <translation>Τάση μπαταρίας:</translation>
    </message>
    <message>
        <source>Main Voltage:</source>
        <translation>Κύρια τάση:</translation>
    </message>
</context>
<context>
    <name>AutoIREmitterPage</name>
    <message>
        <source>Infrared Library-Ready Integration</source>
        <translation>Ενσωμάτωση έτοιμης βιβλιοθήκης υπερύθρων</translation>
    </message>
    <message>
        <source>Warning for airconditioner:don&apos;t select room if there is kez panels installed and linked to this device.</source>
        <translation>Προειδοποίηση για κλιματιστικό:μην επιλέξετε δωμάτιο αν υπάρχουν εγκατεστημένα πάνελ Kez συνδεδεμένα με αυτή τη συσκευή.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Δωμάτιο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>The number of air conditioners in the %1 exceeds the limit(2)!</source>
        <translation>Ο αριθμός κλιματιστικών στο %1 υπερβαίνει το όριο(2)!</translation>
    </message>
    <message>
        <source>The comment of air conditioners can not be empty!</source>
        <translation>Το σχόλιο των κλιματιστικών δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Select up to one item!</source>
        <translation>Επιλέξτε έως ένα στοιχείο!</translation>
    </message>
    <message>
        <source>Please select item you want to edit!</source>
        <translation>Επιλέξτε το στοιχείο που θέλετε να επεξεργαστείτε!</translation>
    </message>
    <message>
        <source>Please select item you want to delete!</source>
        <translation>Επιλέξτε το στοιχείο που θέλετε να διαγράψετε!</translation>
    </message>
    <message>
        <source>The status of current code is not available!</source>
        <translation>Η κατάσταση του τρέχοντος κωδικού δεν είναι διαθέσιμη!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>BlackOutBlock</name>
    <message>
        <source>Black Out Setting</source>
        <translation>Ρύθμιση μετά από διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Black Out</source>
        <translation>Διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>Specified Value</source>
        <translation>Καθορισμένη τιμή</translation>
    </message>
    <message>
        <source>Resume The Same Value As Before Power Off</source>
        <translation>Επαναφορά της ίδιας τιμής με πριν τη διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>Resume The Specified Value</source>
        <translation>Επαναφορά της καθορισμένης τιμής</translation>
    </message>
    <message>
        <source>Specified Value:</source>
        <translation>Καθορισμένη τιμή:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>To last status before power off</source>
        <translation>Στην τελευταία κατάσταση πριν τη διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>To specified value</source>
        <translation>Στην καθορισμένη τιμή</translation>
    </message>
</context>
<context>
    <name>BrightnessBlock</name>
    <message>
        <source>Brightness</source>
        <translation>Φωτεινότητα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Βαθμονόμηση:</translation>
    </message>
</context>
<context>
    <name>BroadcastSocket</name>
    <message>
        <source>invalid server ip or mac address!</source>
        <translation>μη έγκυρη IP διακομιστή ή διεύθυνση MAC!</translation>
    </message>
    <message>
        <source>invalid domain name or mac address!</source>
        <translation>μη έγκυρο όνομα τομέα ή διεύθυνση MAC!</translation>
    </message>
</context>
<context>
    <name>CardNumberBlock</name>
    <message>
        <source>Current Card NO</source>
        <translation>Τρέχων αρ. κάρτας</translation>
    </message>
    <message>
        <source>Current Card NO:</source>
        <translation>Τρέχων αρ. κάρτας:</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Valid Card NO</source>
        <translation>Έγκυρος αρ. κάρτας</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Card NO.</source>
        <translation>Αρ. κάρτας</translation>
    </message>
    <message>
        <source>Valid Card NO Range</source>
        <translation>Εύρος έγκυρων αρ. κάρτας</translation>
    </message>
    <message>
        <source>Start Card NO.</source>
        <translation>Αρχικός αρ. κάρτας</translation>
    </message>
    <message>
        <source>End Card NO.</source>
        <translation>Τελικός αρ. κάρτας</translation>
    </message>
    <message>
        <source>No Card!</source>
        <translation>Δεν υπάρχει κάρτα!</translation>
    </message>
    <message>
        <source>The card no has not been read yet!</source>
        <translation>Ο αρ. κάρτας δεν έχει διαβαστεί ακόμη!</translation>
    </message>
</context>
<context>
    <name>CategoryTables</name>
    <message>
        <source>Record NO.</source>
        <translation>Αρ. εγγραφής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>ModelId</source>
        <translation>ID μοντέλου</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>EndpointId</source>
        <translation>ID τελικού σημείου</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
</context>
<context>
    <name>CeilingFanTemplate0</name>
    <message>
        <source>Ceiling Fan Setting</source>
        <translation>Ρύθμιση ανεμιστήρα οροφής</translation>
    </message>
    <message>
        <source>Ceiling Fan %1</source>
        <translation>Ανεμιστήρας οροφής %1</translation>
    </message>
</context>
<context>
    <name>Channel8LimitDlg</name>
    <message>
        <source>Channel 8 Limit</source>
        <translation>Όριο καναλιού 8</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>The Lowest Limit Can Not Be More Than Highest Limit!</source>
        <translation>Το κατώτατο όριο δεν μπορεί να είναι μεγαλύτερο από το ανώτατο!</translation>
    </message>
</context>
<context>
    <name>ChannelAutoReleaseDlg</name>
    <message>
        <source>Auto Release</source>
        <translation>Αυτόματη απελευθέρωση</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Switch</source>
        <translation>Σύγχρονη τροποποίηση διακόπτη απελευθέρωσης</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time Type</source>
        <translation>Σύγχρονη τροποποίηση τύπου χρόνου απελευθέρωσης</translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time</source>
        <translation>Σύγχρονη τροποποίηση χρόνου απελευθέρωσης</translation>
    </message>
    <message>
        <source>Modify Auto Release In Current Area</source>
        <translation>Τροποποίηση αυτόματης απελευθέρωσης στην τρέχουσα ζώνη</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Release Enable/Disable</source>
        <translation>Ενεργοποίηση/απενεργοποίηση απελευθέρωσης</translation>
    </message>
    <message>
        <source>Time Type</source>
        <translation>Τύπος χρόνου</translation>
    </message>
    <message>
        <source>Time(s/min)</source>
        <translation>Χρόνος(s/min)</translation>
    </message>
    <message>
        <source>When the curtain or air conditioner function is on,the automatic release function will not work!</source>
        <translation>Όταν είναι ενεργή η λειτουργία κουρτίνας ή κλιματιστικού,η αυτόματη απελευθέρωση δεν λειτουργεί!</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Λεπτό</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>ChannelBlackOutDlg</name>
    <message>
        <source>Black Out</source>
        <translation>Διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>Synchronously Modify Black Out</source>
        <translation>Σύγχρονη τροποποίηση διακοπής ρεύματος</translation>
    </message>
    <message>
        <source>Synchronously Modify Specified Value</source>
        <translation>Σύγχρονη τροποποίηση καθορισμένης τιμής</translation>
    </message>
    <message>
        <source>Modify Black Out In Current Area</source>
        <translation>Τροποποίηση διακοπής ρεύματος στην τρέχουσα ζώνη</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Specified Value</source>
        <translation>Καθορισμένη τιμή</translation>
    </message>
    <message>
        <source>To last status before power off</source>
        <translation>Στην τελευταία κατάσταση πριν τη διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>To specified value</source>
        <translation>Στην καθορισμένη τιμή</translation>
    </message>
</context>
<context>
    <name>ChannelCommentDlg</name>
    <message>
        <source>Channel Comment</source>
        <translation>Σχόλιο καναλιού</translation>
    </message>
    <message>
        <source>Synchronously Modify Room</source>
        <translation>Σύγχρονη τροποποίηση δωματίου</translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation>Τροποποίηση σχολίου καναλιού</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Δωμάτιο</translation>
    </message>
    <message>
        <source>The comments were saved, but the project could not be updated!</source>
        <translation>Τα σχόλια αποθηκεύτηκαν, αλλά δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
</context>
<context>
    <name>ChannelCommentTable</name>
    <message>
        <source>Channel Comment</source>
        <translation>Σχόλιο καναλιού</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Δωμάτιο</translation>
    </message>
    <message>
        <source>The comments were saved, but the project could not be updated!</source>
        <translation>Τα σχόλια αποθηκεύτηκαν, αλλά δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα ζώνη:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Τα δεδομένα άλλαξαν,θέλετε να τα αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>Synchronously Modify %1</source>
        <translation>Σύγχρονη τροποποίηση: %1</translation>
    </message>
    <message>
        <source>Modify %1 In Current Area</source>
        <translation>Τροποποίηση %1 στην τρέχουσα ζώνη</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
</context>
<context>
    <name>ChannelLinkingDialog</name>
    <message>
        <source>Channel Linking</source>
        <translation>Σύνδεση καναλιών</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Channel A</source>
        <translation>Κανάλι A</translation>
    </message>
    <message>
        <source>Channel B</source>
        <translation>Κανάλι B</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Read the channel links before saving them!</source>
        <translation>Διαβάστε τις συνδέσεις καναλιών πριν τις αποθηκεύσετε!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>ChannelPage</name>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα ζώνη:</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Ζώνη</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>Αρ. ζώνης</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>QTY Of Channels</source>
        <translation>Πλήθος καναλιών</translation>
    </message>
    <message>
        <source>Area Information</source>
        <translation>Πληροφορίες ζώνης</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Σύνολο ζωνών:</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>Τρέχον κανάλι:</translation>
    </message>
    <message>
        <source>Channels Of Current Area</source>
        <translation>Κανάλια τρέχουσας ζώνης</translation>
    </message>
    <message>
        <source>Channel List Information</source>
        <translation>Πληροφορίες λίστας καναλιών</translation>
    </message>
    <message>
        <source>Channel Modification</source>
        <translation>Τροποποίηση καναλιού</translation>
    </message>
</context>
<context>
    <name>ChannelPatchDlg</name>
    <message>
        <source>Patch</source>
        <translation>Αντιστοίχιση</translation>
    </message>
    <message>
        <source>Synchronously Modify Channel No</source>
        <translation>Σύγχρονη τροποποίηση αρ. καναλιού</translation>
    </message>
    <message>
        <source>Modify Patch</source>
        <translation>Τροποποίηση αντιστοίχισης</translation>
    </message>
    <message>
        <source>Dimmer NO</source>
        <translation>Αρ. dimmer</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Input Dimmer NO:</source>
        <translation>Εισαγωγή αρ. dimmer:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Αρχικοποίηση</translation>
    </message>
    <message>
        <source>The First Dimmer NO Should Be Less Than The Ending Dimmer NO.</source>
        <translation>Ο αρχικός αρ. dimmer πρέπει να είναι μικρότερος από τον τελικό αρ. dimmer.</translation>
    </message>
    <message>
        <source>Initialization will change patch setup, do you really want to initialize?</source>
        <translation>Η αρχικοποίηση θα αλλάξει τη ρύθμιση αντιστοίχισης, θέλετε πραγματικά να την εκτελέσετε;</translation>
    </message>
</context>
<context>
    <name>ChannelSchedulePage</name>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ενεργοποίηση/απενεργοποίηση</translation>
    </message>
    <message>
        <source>TimePoint</source>
        <translation>Χρονικό σημείο</translation>
    </message>
    <message>
        <source>DayOfWeek</source>
        <translation>Ημέρα εβδομάδας</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Schedule 1</source>
        <translation>Πρόγραμμα 1</translation>
    </message>
    <message>
        <source>Schedule 2</source>
        <translation>Πρόγραμμα 2</translation>
    </message>
    <message>
        <source>Schedule 3</source>
        <translation>Πρόγραμμα 3</translation>
    </message>
    <message>
        <source>Schedule 4</source>
        <translation>Πρόγραμμα 4</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Πρόγραμμα:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη,δεν μπορούν να τροποποιηθούν,Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation>Επιλέξτε λειτουργία!</translation>
    </message>
    <message>
        <source>Please select day of week!</source>
        <translation>Επιλέξτε ημέρα εβδομάδας!</translation>
    </message>
    <message>
        <source>Please select channel status!</source>
        <translation>Επιλέξτε κατάσταση καναλιού!</translation>
    </message>
    <message>
        <source>Can not save more than 26 schedules at once!</source>
        <translation>Δεν είναι δυνατή η αποθήκευση περισσότερων από 26 προγραμμάτων ταυτόχρονα!</translation>
    </message>
</context>
<context>
    <name>ChannelTestDlg</name>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>Interval Of Load Test</source>
        <translation>Διάστημα δοκιμής φορτίου</translation>
    </message>
    <message>
        <source>Interval(2~60s):</source>
        <translation>Διάστημα(2~60s):</translation>
    </message>
    <message>
        <source>Please Input Device Address And Channel NO</source>
        <translation>Εισαγάγετε διεύθυνση συσκευής και αρ. καναλιού</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>(If channel NO is 255,the meaning is broadcast channel)</source>
        <translation>(Αν ο αρ. καναλιού είναι 255,σημαίνει κανάλι εκπομπής)</translation>
    </message>
    <message>
        <source>Read Channel Comment</source>
        <translation>Ανάγνωση σχολίου καναλιού</translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation>Τροποποίηση σχολίου καναλιού</translation>
    </message>
    <message>
        <source>Channel Comment:</source>
        <translation>Σχόλιο καναλιού:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>Current Status:</source>
        <translation>Τρέχουσα κατάσταση:</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Έναρξη δοκιμής</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Διακοπή δοκιμής</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Lamp List</source>
        <translation>Λίστα λαμπτήρων</translation>
    </message>
    <message>
        <source>The address has been changed,need to refresh!</source>
        <translation>Η διεύθυνση άλλαξε,απαιτείται ανανέωση!</translation>
    </message>
    <message>
        <source>The load test has been started(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Η δοκιμή φορτίου ξεκίνησε(ID υποδικτύου:%1,ID συσκευής:%2,αρ. καναλιού:%3).</translation>
    </message>
    <message>
        <source>The load test has been stopped(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Η δοκιμή φορτίου σταμάτησε(ID υποδικτύου:%1,ID συσκευής:%2,αρ. καναλιού:%3).</translation>
    </message>
    <message>
        <source>The load test has been turned off(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation>Η δοκιμή φορτίου απενεργοποιήθηκε(ID υποδικτύου:%1,ID συσκευής:%2,αρ. καναλιού:%3).</translation>
    </message>
    <message>
        <source>Lamp on</source>
        <translation>Λάμπα αναμμένη</translation>
    </message>
    <message>
        <source>Lamp off</source>
        <translation>Λάμπα σβηστή</translation>
    </message>
</context>
<context>
    <name>CombinationPage</name>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Συνδυασμός</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Relay Channels For Motor Control</source>
        <translation>Κανάλια ρελέ για έλεγχο μοτέρ</translation>
    </message>
    <message>
        <source>Max.Time</source>
        <translation>Μέγ. χρόνος</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Motor Name:</source>
        <translation>Όνομα μοτέρ:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Relay Channels For Air-Condition Control</source>
        <translation>Κανάλια ρελέ για έλεγχο κλιματιστικού</translation>
    </message>
    <message>
        <source>Temperature Sensor Source</source>
        <translation>Πηγή αισθητήρα θερμοκρασίας</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Valve Link</source>
        <translation>Σύνδεση βαλβίδας</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
</context>
<context>
    <name>CommentDialog</name>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα ζώνη:</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
</context>
<context>
    <name>CommentPictureCtrl</name>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Pixel of image must be %1X%2 in the comment picture mode!</source>
        <translation>Τα pixel της εικόνας πρέπει να είναι %1X%2 στη λειτουργία εικόνας σχολίου!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
</context>
<context>
    <name>CompareItem</name>
    <message>
        <source>more than</source>
        <translation>περισσότερο από</translation>
    </message>
</context>
<context>
    <name>ConfigIdDlg</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Edit Subnet ID And Device ID</source>
        <translation>Επεξεργασία ID υποδικτύου και ID συσκευής</translation>
    </message>
</context>
<context>
    <name>ConverterLightDialog</name>
    <message>
        <source>OnOff Light</source>
        <translation>Φωτιστικό On/Off</translation>
    </message>
    <message>
        <source>Dimmable Light</source>
        <translation>Φωτιστικό με ρύθμιση έντασης</translation>
    </message>
    <message>
        <source>Color Dimmable Light</source>
        <translation>Έγχρωμο φωτιστικό με ρύθμιση έντασης</translation>
    </message>
    <message>
        <source>Temperature Light</source>
        <translation>Φωτιστικό θερμοκρασίας χρώματος</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>The channel no has existed,please input new value!</source>
        <translation>Ο αρ. καναλιού υπάρχει ήδη,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Light Control</source>
        <translation>Έλεγχος φωτισμού</translation>
    </message>
    <message>
        <source>Light Restore</source>
        <translation>Επαναφορά φωτισμού</translation>
    </message>
    <message>
        <source>Restore Specify Value</source>
        <translation>Επαναφορά καθορισμένης τιμής</translation>
    </message>
    <message>
        <source>Restore Same Before Power Off</source>
        <translation>Επαναφορά ίδιας κατάστασης με πριν τη διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>light</source>
        <translation>φωτιστικό</translation>
    </message>
    <message>
        <source>The channel no can not be 255,please input new value!</source>
        <translation>Ο αρ. καναλιού δεν μπορεί να είναι 255,εισαγάγετε νέα τιμή!</translation>
    </message>
</context>
<context>
    <name>ConverterRowTexts</name>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Μπαταρία</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Restore Same Before Power Off</source>
        <translation>Επαναφορά ίδιας κατάστασης με πριν τη διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>Restore Specify Value</source>
        <translation>Επαναφορά καθορισμένης τιμής</translation>
    </message>
    <message>
        <source>,On</source>
        <translation>,Ενεργό</translation>
    </message>
    <message>
        <source>,Off</source>
        <translation>,Ανενεργό</translation>
    </message>
    <message>
        <source>,Hue %1,Saturation %2</source>
        <translation>,Απόχρωση %1,Κορεσμός %2</translation>
    </message>
    <message>
        <source>,Temperature %1</source>
        <translation>,Θερμοκρασία %1</translation>
    </message>
    <message>
        <source>Record NO.</source>
        <translation>Αρ. εγγραφής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <source>Short Address</source>
        <translation>Σύντομη διεύθυνση</translation>
    </message>
    <message>
        <source>EndPoint</source>
        <translation>Τελικό σημείο</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ενεργό/Ανενεργό</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Hue/Temperature</source>
        <translation>Απόχρωση/Θερμοκρασία</translation>
    </message>
    <message>
        <source>PowerSource</source>
        <translation>Πηγή τροφοδοσίας</translation>
    </message>
    <message>
        <source>BatteryPercent</source>
        <translation>Ποσοστό μπαταρίας</translation>
    </message>
    <message>
        <source>Power On Status</source>
        <translation>Κατάσταση κατά την ενεργοποίηση</translation>
    </message>
    <message>
        <source>Curtain NO.</source>
        <translation>Αρ. κουρτίνας</translation>
    </message>
    <message>
        <source>Last Update Time</source>
        <translation>Τελευταία ενημέρωση</translation>
    </message>
    <message>
        <source>Zone NO.</source>
        <translation>Αρ. τομέα</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>SecFunctionFlag</source>
        <translation>Σημαία λειτουργίας ασφαλείας</translation>
    </message>
    <message>
        <source>Sec24HourMode</source>
        <translation>Λειτουργία 24ώρου ασφαλείας</translation>
    </message>
    <message>
        <source>SecMode</source>
        <translation>Λειτουργία ασφαλείας</translation>
    </message>
    <message>
        <source>SecDelay</source>
        <translation>Καθυστέρηση ασφαλείας</translation>
    </message>
    <message>
        <source>Remote Type</source>
        <translation>Τύπος τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation>Αρ. πλήκτρου</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Αχρησιμοποίητο</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Ανιχνεύθηκε</translation>
    </message>
    <message>
        <source>Tampered</source>
        <translation>Παραβίαση</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Κουρτίνα</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Πυρκαγιά</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Αέριο</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Πανικός</translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation>Σιωπηλός συναγερμός έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Τρέχον</translation>
    </message>
    <message>
        <source>Delay;</source>
        <translation>Καθυστέρηση;</translation>
    </message>
    <message>
        <source>Remote Key</source>
        <translation>Πλήκτρο τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Χειροκίνητο</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Τοίχος</translation>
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
        <translation>Ρελέ/Ρολά Kez</translation>
    </message>
    <message>
        <source>Relay Channels</source>
        <translation>Κανάλια ρελέ</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Ρολά</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Close:</source>
        <translation>Κλείσιμο:</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Άνοιγμα:</translation>
    </message>
    <message>
        <source>Curtain Name:</source>
        <translation>Όνομα κουρτίνας:</translation>
    </message>
    <message>
        <source>please add light to room!</source>
        <translation>προσθέστε φωτιστικό στο δωμάτιο!</translation>
    </message>
    <message>
        <source>please select close channel!</source>
        <translation>επιλέξτε κανάλι κλεισίματος!</translation>
    </message>
    <message>
        <source>please select open channel!</source>
        <translation>επιλέξτε κανάλι ανοίγματος!</translation>
    </message>
    <message>
        <source>Please add shutter to room!</source>
        <translation>Προσθέστε ρολό στο δωμάτιο!</translation>
    </message>
    <message>
        <source>Please select shutter!</source>
        <translation>Επιλέξτε ρολό!</translation>
    </message>
</context>
<context>
    <name>CurtainSearchDlg</name>
    <message>
        <source>Curtain</source>
        <translation>Κουρτίνα</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Curtain Name:</source>
        <translation>Όνομα κουρτίνας:</translation>
    </message>
    <message>
        <source>Please select curtain!</source>
        <translation>Επιλέξτε κουρτίνα!</translation>
    </message>
</context>
<context>
    <name>CurtainTemplate0</name>
    <message>
        <source>Curtain Setting</source>
        <translation>Ρύθμιση κουρτίνας</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Έγκυρο</translation>
    </message>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation>Διακόπτης κουρτίνας/Παλιό μοτέρ Q9</translation>
    </message>
    <message>
        <source>Blinds QV480</source>
        <translation>Περσίδες QV480</translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation>Μοτέρ με ανάδραση θέσης</translation>
    </message>
    <message>
        <source>Kez Relays/Shutters </source>
        <translation>Ρελέ/Ρολά Kez </translation>
    </message>
    <message>
        <source>Search Curtain</source>
        <translation>Αναζήτηση κουρτίνας</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Close:</source>
        <translation>Κλείσιμο:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Διακοπή:</translation>
    </message>
    <message>
        <source>Send Actually</source>
        <translation>Κανονική αποστολή</translation>
    </message>
    <message>
        <source>Send Reversely</source>
        <translation>Αντίστροφη αποστολή</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Curtain NO:</source>
        <translation>Αρ. κουρτίνας:</translation>
    </message>
    <message>
        <source>Curtain Status:</source>
        <translation>Κατάσταση κουρτίνας:</translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation>Τύπος κουρτίνας:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Send Type:</source>
        <translation>Τύπος αποστολής:</translation>
    </message>
    <message>
        <source>Curtain %1</source>
        <translation>Κουρτίνα %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>3rd Party Serial Motor</source>
        <translation>Σειριακό μοτέρ τρίτου κατασκευαστή</translation>
    </message>
    <message>
        <source>Please select curtain status!</source>
        <translation>Επιλέξτε κατάσταση κουρτίνας!</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input close channel!</source>
        <translation>Εισαγάγετε κανάλι κλεισίματος!</translation>
    </message>
    <message>
        <source>Please input open channel!</source>
        <translation>Εισαγάγετε κανάλι ανοίγματος!</translation>
    </message>
    <message>
        <source>Please input stop channel!</source>
        <translation>Εισαγάγετε κανάλι διακοπής!</translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation>Εισαγάγετε κανάλι!</translation>
    </message>
</context>
<context>
    <name>DNSUnlockPasswordDlg</name>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Enter Password To Continue</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης για συνέχεια</translation>
    </message>
</context>
<context>
    <name>DaliAddressPage</name>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>(1~64)</source>
        <translation>(1~64)</translation>
    </message>
    <message>
        <source>Channel Comment:</source>
        <translation>Σχόλιο καναλιού:</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>DaliChannelCommentPage</name>
    <message>
        <source>Channel Comment</source>
        <translation>Σχόλιο καναλιού</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Δωμάτιο</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The comments were saved, but the project could not be updated!</source>
        <translation>Τα σχόλια αποθηκεύτηκαν, αλλά δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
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
        <translation>Ελάχ. CT:</translation>
    </message>
    <message>
        <source>Physical Mini CT:</source>
        <translation>Φυσική ελάχ. CT:</translation>
    </message>
    <message>
        <source>Max CT:</source>
        <translation>Μέγ. CT:</translation>
    </message>
    <message>
        <source>Physical Max CT:</source>
        <translation>Φυσική μέγ. CT:</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Ενεργοποίηση τροφοδοσίας</translation>
    </message>
    <message>
        <source>System Failure</source>
        <translation>Βλάβη συστήματος</translation>
    </message>
    <message>
        <source>Channel Test</source>
        <translation>Δοκιμή καναλιού</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Σκηνή</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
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
        <translation>Εντολή DALI</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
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
        <translation>Τιμή δεδομένων</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Εντολή:</translation>
    </message>
    <message>
        <source>Response:</source>
        <translation>Απόκριση:</translation>
    </message>
</context>
<context>
    <name>DaliControlDlg</name>
    <message>
        <source>Change Address</source>
        <translation>Αλλαγή διεύθυνσης</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ομάδα</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Auto Scenes</source>
        <translation>Αυτόματες σκηνές</translation>
    </message>
    <message>
        <source>s(1~65535)</source>
        <translation>s(1~65535)</translation>
    </message>
    <message>
        <source>Time Interval:</source>
        <translation>Χρονικό διάστημα:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Τύπος συσκευής:</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Ερώτημα</translation>
    </message>
    <message>
        <source>Channel Comment</source>
        <translation>Σχόλιο καναλιού</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Channel Test</source>
        <translation>Δοκιμή καναλιού</translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation>Επίπεδο φωτεινότητας</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Θερμοκρασία χρώματος</translation>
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
        <translation>Λευκό:</translation>
    </message>
    <message>
        <source>Dali Devices(Yellow mean common type,Green mean color temperature type,orange mean rgbw type.)</source>
        <translation>Συσκευές DALI(Κίτρινο σημαίνει κοινό τύπο,Πράσινο σημαίνει τύπο θερμοκρασίας χρώματος,πορτοκαλί σημαίνει τύπο RGBW.)</translation>
    </message>
    <message>
        <source>Address Detect</source>
        <translation>Ανίχνευση διευθύνσεων</translation>
    </message>
    <message>
        <source>Scan New Device</source>
        <translation>Σάρωση νέας συσκευής</translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation>Εκκαθάριση πληροφοριών</translation>
    </message>
    <message>
        <source>New Project Scan</source>
        <translation>Σάρωση νέου έργου</translation>
    </message>
    <message>
        <source>Please select one address,one dali device,broadcast or group.</source>
        <translation>Επιλέξτε μία διεύθυνση,μία συσκευή DALI,εκπομπή ή ομάδα.</translation>
    </message>
    <message>
        <source>Please select one dali device.</source>
        <translation>Επιλέξτε μία συσκευή DALI.</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Note:the operation may take five minutes,please wait for moment,are you sure to continue?</source>
        <translation>Σημείωση:η λειτουργία μπορεί να διαρκέσει πέντε λεπτά,περιμένετε λίγο,είστε βέβαιοι ότι θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>It will take some seconds,please wait for moment,are you sure to continue?</source>
        <translation>Θα διαρκέσει μερικά δευτερόλεπτα,περιμένετε λίγο,είστε βέβαιοι ότι θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Note1:If you continue the operation,the number of channel will be sorted again,and the comment of channel may be different with new channel.<byte value="xd"/>

Note2:the operation may take five minutes,please wait for moment,are you sure to continue?</source>
        <translation>Σημείωση1:Αν συνεχίσετε τη λειτουργία,οι αριθμοί των καναλιών θα ταξινομηθούν ξανά,και το σχόλιο του καναλιού μπορεί να διαφέρει από το νέο κανάλι.<byte value="xd"/>

Σημείωση2:η λειτουργία μπορεί να διαρκέσει πέντε λεπτά,περιμένετε λίγο,είστε βέβαιοι ότι θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Device</source>
        <translation>&amp;Διαγραφή επιλεγμένης συσκευής</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Ανανέωση(Εκκαθάριση δεδομένων προσωρινής μνήμης,Εκ νέου ανάγνωση δεδομένων από τη συσκευή)</translation>
    </message>
    <message>
        <source>The comment was saved, but the project could not be updated!</source>
        <translation>Το σχόλιο αποθηκεύτηκε, αλλά δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
    <message>
        <source>colour temperature</source>
        <translation>θερμοκρασία χρώματος</translation>
    </message>
    <message>
        <source>common</source>
        <translation>κοινή</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>επιλεγμένη</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, επιλεγμένη</translation>
    </message>
    <message>
        <source>device %1 %2</source>
        <translation>συσκευή %1 %2</translation>
    </message>
    <message>
        <source>no devices</source>
        <translation>καμία συσκευή</translation>
    </message>
</context>
<context>
    <name>DaliGroupPage</name>
    <message>
        <source>Group Information</source>
        <translation>Πληροφορίες ομάδας</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Group:01~08</source>
        <translation>Ομάδα:01~08</translation>
    </message>
    <message>
        <source>Group:09~16</source>
        <translation>Ομάδα:09~16</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
</context>
<context>
    <name>DaliHMLDlg</name>
    <message>
        <source>Dali Device</source>
        <translation>Συσκευή DALI</translation>
    </message>
    <message>
        <source>Dali Device List</source>
        <translation>Λίστα συσκευών DALI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Long Address</source>
        <translation>Μεγάλη διεύθυνση</translation>
    </message>
    <message>
        <source>Short Address</source>
        <translation>Σύντομη διεύθυνση</translation>
    </message>
    <message>
        <source>Indentify</source>
        <translation>Αναγνώριση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέα</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Διένεξη</translation>
    </message>
    <message>
        <source>No items!</source>
        <translation>Δεν υπάρχουν στοιχεία!</translation>
    </message>
    <message>
        <source>Please select item you want to indentify!</source>
        <translation>Επιλέξτε το στοιχείο που θέλετε να αναγνωρίσετε!</translation>
    </message>
    <message>
        <source>Unassigned short address!</source>
        <translation>Μη εκχωρημένη σύντομη διεύθυνση!</translation>
    </message>
    <message>
        <source>Please select item you want to delete!</source>
        <translation>Επιλέξτε το στοιχείο που θέλετε να διαγράψετε!</translation>
    </message>
    <message>
        <source>The device is not in the gateway&apos;s list,it can not be deleted!</source>
        <translation>Η συσκευή δεν βρίσκεται στη λίστα της πύλης,δεν μπορεί να διαγραφεί!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Τα δεδομένα άλλαξαν,θέλετε να τα αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Device</source>
        <translation>&amp;Διαγραφή επιλεγμένης συσκευής</translation>
    </message>
</context>
<context>
    <name>DaliLevelScenes</name>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
</context>
<context>
    <name>DaliParameterDlg</name>
    <message>
        <source>Parameter Information</source>
        <translation>Πληροφορίες παραμέτρων</translation>
    </message>
    <message>
        <source>When the Power On Level is 255,it indicates a return to the state before power-off.<byte value="xd"/>
When the System Failure Level is 255,it indicates that the current state remains unchanged.</source>
        <translation>Όταν το επίπεδο ενεργοποίησης είναι 255,σημαίνει επιστροφή στην κατάσταση πριν από τη διακοπή ρεύματος.<byte value="xd"/>
Όταν το επίπεδο βλάβης συστήματος είναι 255,σημαίνει ότι η τρέχουσα κατάσταση παραμένει αμετάβλητη.</translation>
    </message>
    <message>
        <source>Extend Fade Time:</source>
        <translation>Εκτεταμένος χρόνος μετάβασης:</translation>
    </message>
</context>
<context>
    <name>DaliSceneDlg</name>
    <message>
        <source>Scene Information</source>
        <translation>Πληροφορίες σκηνής</translation>
    </message>
</context>
<context>
    <name>DeviceItem</name>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
</context>
<context>
    <name>DeviceLock</name>
    <message>
        <source>Device Lock</source>
        <translation>Κλείδωμα συσκευής</translation>
    </message>
    <message>
        <source>The device lock serves the network security of large projects such as hotels and commercial buildings, against data modification and searching between gateways. While it is enabled no configuration software can work with, search or change the data of the devices in the network; only the authorised management software or the authorised app can control and monitor the system, and the devices&apos; programming cannot be changed.<byte value="xd"/>

</source>
        <translation>Το κλείδωμα συσκευής εξυπηρετεί την ασφάλεια δικτύου μεγάλων έργων, όπως ξενοδοχεία και εμπορικά κτίρια, έναντι τροποποίησης δεδομένων και αναζήτησης μεταξύ πυλών. Όσο είναι ενεργό, κανένα λογισμικό ρυθμίσεων δεν μπορεί να συνεργαστεί, να αναζητήσει ή να αλλάξει τα δεδομένα των συσκευών του δικτύου· μόνο το εξουσιοδοτημένο λογισμικό διαχείρισης ή η εξουσιοδοτημένη εφαρμογή μπορούν να ελέγχουν και να παρακολουθούν το σύστημα, και ο προγραμματισμός των συσκευών δεν μπορεί να αλλάξει.<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>To lock the device,goto general tab then press on Device Lock.<byte value="xd"/>

</source>
        <translation>Για να κλειδώσετε τη συσκευή,μεταβείτε στην καρτέλα Γενικά και πατήστε Κλείδωμα συσκευής.<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>If the gateway is locked by software,then it can not be unlocked by software.You can only unlock the device by physically pressing on the PRG button of the module for 5 seconds.<byte value="xd"/>
</source>
        <translation>Αν η πύλη έχει κλειδωθεί από λογισμικό,δεν μπορεί να ξεκλειδωθεί από λογισμικό.Μπορείτε να ξεκλειδώσετε τη συσκευή μόνο πατώντας φυσικά το πλήκτρο PRG της μονάδας για 5 δευτερόλεπτα.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;The device will be locked,you can unlock the device through press the PRG 5 seconds,do you want to continue?&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;Η συσκευή θα κλειδωθεί,μπορείτε να την ξεκλειδώσετε πατώντας το PRG για 5 δευτερόλεπτα,θέλετε να συνεχίσετε;&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>DevicePage</name>
    <message>
        <source>Select Devices</source>
        <translation>Επιλογή συσκευών</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Συσκευή:</translation>
    </message>
</context>
<context>
    <name>DevicePassword</name>
    <message>
        <source>The length of password is 6 characters,please input again!</source>
        <translation>Ο κωδικός πρόσβασης πρέπει να έχει 6 χαρακτήρες,εισαγάγετε ξανά!</translation>
    </message>
</context>
<context>
    <name>DeviceStatus</name>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
</context>
<context>
    <name>DeviceStatusPage</name>
    <message>
        <source>Device Status</source>
        <translation>Κατάσταση συσκευής</translation>
    </message>
    <message>
        <source>Gateway Record Devices Info Subnet ID Limit</source>
        <translation>Όριο ID υποδικτύου πληροφοριών συσκευών που καταγράφει η πύλη</translation>
    </message>
    <message>
        <source>Gateway Record Devices Info</source>
        <translation>Πληροφορίες συσκευών που καταγράφει η πύλη</translation>
    </message>
    <message>
        <source>Delete All Device Record Info</source>
        <translation>Διαγραφή όλων των πληροφοριών καταγραφής συσκευών</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Device Record Subnet ID Limit</source>
        <translation>Όριο ID υποδικτύου καταγραφής συσκευών</translation>
    </message>
    <message>
        <source>Net-&gt;Kez Bus Subnet ID Limit</source>
        <translation>Όριο ID υποδικτύου Δίκτυο-&gt;Kez Bus</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Χωρίς όριο</translation>
    </message>
    <message>
        <source>Subnet ID Range</source>
        <translation>Εύρος ID υποδικτύου</translation>
    </message>
    <message>
        <source>Subnet ID List</source>
        <translation>Λίστα ID υποδικτύου</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Record Time:</source>
        <translation>Χρόνος καταγραφής:</translation>
    </message>
    <message>
        <source>Invalid Subnet ID Range!</source>
        <translation>Μη έγκυρο εύρος ID υποδικτύου!</translation>
    </message>
</context>
<context>
    <name>DigitalInputEditDlg</name>
    <message>
        <source>Mechanical Switch</source>
        <translation>Μηχανικός διακόπτης</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ενεργό/Ανενεργό</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Ρύθμιση έντασης</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
</context>
<context>
    <name>DigitalInputEnableDlg</name>
    <message>
        <source>Enable Digital Input</source>
        <translation>Ενεργοποίηση ψηφιακής εισόδου</translation>
    </message>
    <message>
        <source>Enable Digital Input %1</source>
        <translation>Ενεργοποίηση ψηφιακής εισόδου %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Get Enable (Time Out)!</source>
        <translation>Λήψη ενεργοποίησης (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>DigitalInputPage</name>
    <message>
        <source>Dialog</source>
        <translation>Παράθυρο διαλόγου</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Επιλογή συσκευών</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Συσκευή:</translation>
    </message>
    <message>
        <source>Digital Input</source>
        <translation>Ψηφιακή είσοδος</translation>
    </message>
    <message>
        <source>Digital Input NO.</source>
        <translation>Αρ. ψηφιακής εισόδου</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Current Digital Input NO:</source>
        <translation>Αρ. τρέχουσας ψηφιακής εισόδου:</translation>
    </message>
    <message>
        <source>Current Status:</source>
        <translation>Τρέχουσα κατάσταση:</translation>
    </message>
    <message>
        <source>Current Mode:</source>
        <translation>Τρέχουσα λειτουργία:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Input Command NO From:</source>
        <translation>Εισαγωγή αρ. εντολής από:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Commands Of Current Digital Input</source>
        <translation>Εντολές τρέχουσας ψηφιακής εισόδου</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Digital Input Modification</source>
        <translation>Τροποποίηση ψηφιακής εισόδου</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Καθυστέρηση</translation>
    </message>
    <message>
        <source>Command Modification</source>
        <translation>Τροποποίηση εντολής</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>Checking Time</source>
        <translation>Χρόνος ελέγχου</translation>
    </message>
    <message>
        <source>(ms)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Ρύθμιση έντασης</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ενεργό/Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
</context>
<context>
    <name>DigitalInputStatusDlg</name>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
</context>
<context>
    <name>DigitalOutputModeDiagramCtrl</name>
    <message>
        <source>Cool</source>
        <translation>Ψύξη</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Θέρμανση</translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation>Κλείσιμο κουρτίνας</translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation>Άνοιγμα κουρτίνας</translation>
    </message>
    <message>
        <source>Curtain Close 1</source>
        <translation>Κλείσιμο κουρτίνας 1</translation>
    </message>
    <message>
        <source>Curtain Open 1</source>
        <translation>Άνοιγμα κουρτίνας 1</translation>
    </message>
    <message>
        <source>Curtain Close 2</source>
        <translation>Κλείσιμο κουρτίνας 2</translation>
    </message>
    <message>
        <source>Curtain Open 2</source>
        <translation>Άνοιγμα κουρτίνας 2</translation>
    </message>
    <message>
        <source>Curtain Close 3</source>
        <translation>Κλείσιμο κουρτίνας 3</translation>
    </message>
    <message>
        <source>Curtain Open 3</source>
        <translation>Άνοιγμα κουρτίνας 3</translation>
    </message>
</context>
<context>
    <name>DigitalOutputPage</name>
    <message>
        <source>Dialog</source>
        <translation>Παράθυρο διαλόγου</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Επιλογή συσκευών</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Συσκευή:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>CPH Time:</source>
        <translation>Χρόνος CPH:</translation>
    </message>
    <message>
        <source>(1 means continuous opening)</source>
        <translation>(1 σημαίνει συνεχές άνοιγμα)</translation>
    </message>
    <message>
        <source>AUX Relay:</source>
        <translation>Βοηθητικό ρελέ AUX:</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>AUX(*W2) HEAT</source>
        <translation>AUX(*W2) ΘΕΡΜΑΝΣΗ</translation>
    </message>
    <message>
        <source>AUX(*Y2) COOL</source>
        <translation>AUX(*Y2) ΨΥΞΗ</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Δωμάτιο</translation>
    </message>
    <message>
        <source>Curtain Type</source>
        <translation>Τύπος κουρτίνας</translation>
    </message>
    <message>
        <source>On/Off Channel</source>
        <translation>Κανάλι On/Off</translation>
    </message>
    <message>
        <source>If Powered On Turn The Channel According To Last Status Before Power Off.</source>
        <translation>Κατά την ενεργοποίηση, επαναφορά του καναλιού στην τελευταία κατάσταση πριν τη διακοπή ρεύματος.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Auto Release</source>
        <translation>Αυτόματη απελευθέρωση</translation>
    </message>
    <message>
        <source>Release Time(s)</source>
        <translation>Χρόνος απελευθέρωσης(s)</translation>
    </message>
    <message>
        <source>Black Out</source>
        <translation>Διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>Specified Value</source>
        <translation>Καθορισμένη τιμή</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>HVAC</translation>
    </message>
    <message>
        <source>Mode Protect(m)</source>
        <translation>Προστασία λειτουργίας(m)</translation>
    </message>
    <message>
        <source>Mode Turn Off(s)</source>
        <translation>Απενεργοποίηση λειτουργίας(s)</translation>
    </message>
    <message>
        <source>FAN Turn On(s)</source>
        <translation>Ενεργοποίηση ΑΝΕΜΙΣΤΗΡΑ(s)</translation>
    </message>
    <message>
        <source>Curtain Running Time(Unit Second)</source>
        <translation>Χρόνος κίνησης κουρτίνας(Μονάδα δευτερόλεπτα)</translation>
    </message>
    <message>
        <source>Channel %1:</source>
        <translation>Κανάλι %1:</translation>
    </message>
    <message>
        <source>0 = Always Running</source>
        <translation>0 = Συνεχής λειτουργία</translation>
    </message>
    <message>
        <source>FAN Black Out Setting</source>
        <translation>Ρύθμιση ΑΝΕΜΙΣΤΗΡΑ μετά από διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>Resume The Same Value As Before Power Off</source>
        <translation>Επαναφορά της ίδιας τιμής με πριν τη διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>Resume The Specified Value</source>
        <translation>Επαναφορά της καθορισμένης τιμής</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Specified Value:</source>
        <translation>Καθορισμένη τιμή:</translation>
    </message>
    <message>
        <source>Wiring Diagram</source>
        <translation>Διάγραμμα καλωδίωσης</translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation>Κλείσιμο κουρτίνας</translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation>Άνοιγμα κουρτίνας</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>To specified value</source>
        <translation>Στην καθορισμένη τιμή</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
    <message>
        <source>Channel %1 is a light now; the project still holds its curtain.</source>
        <translation>Το κανάλι %1 είναι πλέον φωτισμός· το έργο κρατά ακόμη την κουρτίνα του.</translation>
    </message>
    <message>
        <source>the homepage</source>
        <translation>η αρχική σελίδα</translation>
    </message>
    <message>
        <source>room %1</source>
        <translation>δωμάτιο %1</translation>
    </message>
    <message>
        <source>the light of channel %1 (%2)</source>
        <translation>ο φωτισμός του καναλιού %1 (%2)</translation>
    </message>
    <message>
        <source>the curtain of channel %1 (%2)</source>
        <translation>η κουρτίνα του καναλιού %1 (%2)</translation>
    </message>
    <message>
        <source>Gone from the project with the mode: %1.</source>
        <translation>Αφαιρέθηκε από το έργο με τη λειτουργία: %1.</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate0</name>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation>Ψύκτης αέρα εξάτμισης (ερήμου ή υγρού αέρα)</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate1</name>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation>Θερμοστάτης ανεμιστήρα δωματίου(FCU)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation>HVAC</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Ψύξη</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Θέρμανση</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>ΑΝΕΜΙΣΤΗΡΑΣ</translation>
    </message>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate10</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
    <message>
        <source>2Curtain/Light</source>
        <translation>2Κουρτίνα/Φωτισμός</translation>
    </message>
    <message>
        <source>3Curtain</source>
        <translation>3Κουρτίνα</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate11</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate12</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate13</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate14</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
    <message>
        <source>2Curtain/Light</source>
        <translation>2Κουρτίνα/Φωτισμός</translation>
    </message>
    <message>
        <source>3Curtain</source>
        <translation>3Κουρτίνα</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate15</name>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation>Θερμοστάτης ανεμιστήρα δωματίου(FCU)</translation>
    </message>
    <message>
        <source>Single Stage Room Thermostat</source>
        <translation>Θερμοστάτης δωματίου μίας βαθμίδας</translation>
    </message>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation>Ψύκτης αέρα εξάτμισης (ερήμου ή υγρού αέρα)</translation>
    </message>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate16</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
    <message>
        <source>2Curtain/Light</source>
        <translation>2Κουρτίνα/Φωτισμός</translation>
    </message>
    <message>
        <source>3Curtain/Light</source>
        <translation>3Κουρτίνα/Φωτισμός</translation>
    </message>
    <message>
        <source>4Curtain/Light</source>
        <translation>4Κουρτίνα/Φωτισμός</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate18</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate2</name>
    <message>
        <source>Curtain</source>
        <translation>Κουρτίνα</translation>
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
        <translation>Ρύθμιση On/Off ρελέ</translation>
    </message>
    <message>
        <source>NO(Normal Open,Factory Default)</source>
        <translation>NO(Κανονικά ανοιχτό,Εργοστασιακή ρύθμιση)</translation>
    </message>
    <message>
        <source>NC(Normal Close)</source>
        <translation>NC(Κανονικά κλειστό)</translation>
    </message>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate4</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
    <message>
        <source>2Curtain</source>
        <translation>2Κουρτίνα</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate5</name>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation>Θερμοστάτης ανεμιστήρα δωματίου(FCU)</translation>
    </message>
    <message>
        <source>Single Stage Room Thermostat</source>
        <translation>Θερμοστάτης δωματίου μίας βαθμίδας</translation>
    </message>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation>Ψύκτης αέρα εξάτμισης (ερήμου ή υγρού αέρα)</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Κουρτίνα</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate6</name>
    <message>
        <source>Cooling,Heating Packaged System</source>
        <translation>Συμπαγές σύστημα ψύξης,θέρμανσης</translation>
    </message>
    <message>
        <source>Room Cooling Thermostat With 3 Fan Speeds</source>
        <translation>Θερμοστάτης ψύξης δωματίου με 3 ταχύτητες ανεμιστήρα</translation>
    </message>
    <message>
        <source>Room Heating Thermostat With 3 Fan Speeds</source>
        <translation>Θερμοστάτης θέρμανσης δωματίου με 3 ταχύτητες ανεμιστήρα</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate7</name>
    <message>
        <source>Single/Double Stage Cooling,Heating Packaged System</source>
        <translation>Συμπαγές σύστημα ψύξης,θέρμανσης μίας/δύο βαθμίδων</translation>
    </message>
    <message>
        <source>Room Thermostat With 3 Fan Speeds</source>
        <translation>Θερμοστάτης δωματίου με 3 ταχύτητες ανεμιστήρα</translation>
    </message>
    <message>
        <source>Cooling With Valve And Fan Speed</source>
        <translation>Ψύξη με βαλβίδα και ταχύτητα ανεμιστήρα</translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate9</name>
    <message>
        <source>1Curtain/Light</source>
        <translation>1Κουρτίνα/Φωτισμός</translation>
    </message>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation>Θερμοστάτης ανεμιστήρα δωματίου(FCU)</translation>
    </message>
    <message>
        <source>Single Stage Room Thermostat</source>
        <translation>Θερμοστάτης δωματίου μίας βαθμίδας</translation>
    </message>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation>Ψύκτης αέρα εξάτμισης (ερήμου ή υγρού αέρα)</translation>
    </message>
</context>
<context>
    <name>DimmingBlock</name>
    <message>
        <source>Z1 Dimming</source>
        <translation>Ρύθμιση έντασης Z1</translation>
    </message>
    <message>
        <source>Z2 Dimming</source>
        <translation>Ρύθμιση έντασης Z2</translation>
    </message>
    <message>
        <source>Dimming Fade Time:</source>
        <translation>Χρόνος μετάβασης ρύθμισης έντασης:</translation>
    </message>
    <message>
        <source>(1 is the fastest,10 is slowest)</source>
        <translation>(1 είναι το ταχύτερο,10 το βραδύτερο)</translation>
    </message>
    <message>
        <source>Minimum Dimming Value:</source>
        <translation>Ελάχιστη τιμή ρύθμισης έντασης:</translation>
    </message>
    <message>
        <source>LE Mode</source>
        <translation>Λειτουργία LE</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>TE Mode</source>
        <translation>Λειτουργία TE</translation>
    </message>
    <message>
        <source>Dimming Setting</source>
        <translation>Ρύθμιση έντασης φωτισμού</translation>
    </message>
</context>
<context>
    <name>DisbandDialog</name>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation>Διάλυση δικτύου Zigbee</translation>
    </message>
    <message>
        <source>The zigbee network will be disbanded,all devices will leave the network,this will cause the device to be uncontrollable and unable to obtain status,Continue to do this?</source>
        <translation>Το δίκτυο Zigbee θα διαλυθεί,όλες οι συσκευές θα αποχωρήσουν από το δίκτυο,οπότε οι συσκευές δεν θα μπορούν να ελεγχθούν ούτε να δώσουν την κατάστασή τους,Συνέχεια;</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Disband successfully!</source>
        <translation>Η διάλυση ολοκληρώθηκε με επιτυχία!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Disbinding...,please wait for moment!</source>
        <translation>Διάλυση...,περιμένετε λίγο!</translation>
    </message>
</context>
<context>
    <name>DoorPanelPage</name>
    <message>
        <source>Bell Object ID</source>
        <translation>ID αντικειμένου κουδουνιού</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
</context>
<context>
    <name>DragOrvelPictureNewCtrl</name>
    <message>
        <source>Page 1</source>
        <translation>Σελίδα 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Σελίδα 2</translation>
    </message>
    <message>
        <source>Page 3</source>
        <translation>Σελίδα 3</translation>
    </message>
    <message>
        <source>Page 4</source>
        <translation>Σελίδα 4</translation>
    </message>
</context>
<context>
    <name>DryInputSecurityPage</name>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation>Προσθήκη στην αρχική σελίδα</translation>
    </message>
    <message>
        <source>Enable Security Function For Above Dry Contact NO.</source>
        <translation>Ενεργοποίηση λειτουργίας ασφαλείας για τον παραπάνω αρ. ξηρής επαφής.</translation>
    </message>
    <message>
        <source>Disconnect/NO</source>
        <translation>Αποσύνδεση/NO</translation>
    </message>
    <message>
        <source>Connect/NC</source>
        <translation>Σύνδεση/NC</translation>
    </message>
    <message>
        <source>Select Condition</source>
        <translation>Επιλογή συνθήκης</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Καθυστέρηση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Αισθητήρας</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Status Of Dry Contact</source>
        <translation>Κατάσταση ξηρής επαφής</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Security Setting</source>
        <translation>Ρύθμιση ασφαλείας</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Trigger Condition</source>
        <translation>Συνθήκη ενεργοποίησης</translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation>Μονάδα ασφαλείας</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Ζώνη</translation>
    </message>
    <message>
        <source>Security Module:</source>
        <translation>Μονάδα ασφαλείας:</translation>
    </message>
    <message>
        <source>Select Mode For Using Current Dry Contact</source>
        <translation>Επιλογή λειτουργίας για χρήση της τρέχουσας ξηρής επαφής</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>24 Hours Active Zone</source>
        <translation>Τομέας ενεργός 24 ώρες</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Λειτουργία ασφαλείας</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Πυρκαγιά</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Πανικός</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Τρέχον</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Αέριο</translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation>Σιωπηλός συναγερμός έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Διακοπές</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Εκτός σπιτιού</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Νύχτα</translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation>Νύχτα με επισκέπτες</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Motion Sensor</source>
        <translation>Αισθητήρας κίνησης</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>The security setting was saved, but the project could not be updated!</source>
        <translation>Η ρύθμιση ασφαλείας αποθηκεύτηκε, αλλά δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
    <message>
        <source>Please select area!</source>
        <translation>Επιλέξτε ζώνη!</translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation>Επιλέξτε λειτουργία!</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
</context>
<context>
    <name>DryInputSecurityTemplate1</name>
    <message>
        <source>Motion Sensor</source>
        <translation>Αισθητήρας κίνησης</translation>
    </message>
    <message>
        <source>Dry Contact 1</source>
        <translation>Ξηρή επαφή 1</translation>
    </message>
    <message>
        <source>Dry Contact 2</source>
        <translation>Ξηρή επαφή 2</translation>
    </message>
</context>
<context>
    <name>EasyCommandCtrl</name>
    <message>
        <source>Scene Switch</source>
        <translation>Διακόπτης σκηνών</translation>
    </message>
    <message>
        <source>Universal Switch</source>
        <translation>Γενικός διακόπτης</translation>
    </message>
    <message>
        <source>Single Channel Lighting</source>
        <translation>Φωτισμός ενός καναλιού</translation>
    </message>
    <message>
        <source>Curtain Switch</source>
        <translation>Διακόπτης κουρτίνας</translation>
    </message>
    <message>
        <source>Panel Control</source>
        <translation>Έλεγχος πάνελ</translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation>Μονάδα ασφαλείας</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Συσκευή αναπαραγωγής ήχου</translation>
    </message>
    <message>
        <source>HSB RGB</source>
        <translation>HSB RGB</translation>
    </message>
    <message>
        <source>Command NO:</source>
        <translation>Αρ. εντολής:</translation>
    </message>
    <message>
        <source>Command Type:</source>
        <translation>Τύπος εντολής:</translation>
    </message>
    <message>
        <source>Scene Switch Type:</source>
        <translation>Τύπος διακόπτη σκηνών:</translation>
    </message>
    <message>
        <source>Area NO:</source>
        <translation>Αρ. ζώνης:</translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation>Αρ. σκηνής:</translation>
    </message>
    <message>
        <source>Universal Switch Type:</source>
        <translation>Τύπος γενικού διακόπτη:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Switch Status:</source>
        <translation>Κατάσταση διακόπτη:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Δευτερόλεπτο:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Κανάλι:</translation>
    </message>
    <message>
        <source>Intensity(%):</source>
        <translation>Ένταση(%):</translation>
    </message>
    <message>
        <source>Running Time:</source>
        <translation>Χρόνος κίνησης:</translation>
    </message>
    <message>
        <source>Curtain:</source>
        <translation>Κουρτίνα:</translation>
    </message>
    <message>
        <source>Panel Control Type:</source>
        <translation>Τύπος ελέγχου πάνελ:</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>Αρ. κλιματιστικού:</translation>
    </message>
    <message>
        <source>Prm4:</source>
        <translation>Παρ.4:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Prm3:</source>
        <translation>Παρ.3:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Χρόνος:</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>please add command no!</source>
        <translation>προσθέστε αρ. εντολής!</translation>
    </message>
    <message>
        <source>please add command type!</source>
        <translation>προσθέστε τύπο εντολής!</translation>
    </message>
    <message>
        <source>please add area no!</source>
        <translation>προσθέστε αρ. ζώνης!</translation>
    </message>
    <message>
        <source>please add scene no!</source>
        <translation>προσθέστε αρ. σκηνής!</translation>
    </message>
    <message>
        <source>please add light or curtain to room!</source>
        <translation>προσθέστε φωτιστικό ή κουρτίνα στο δωμάτιο!</translation>
    </message>
    <message>
        <source>please add curtain to room!</source>
        <translation>προσθέστε κουρτίνα στο δωμάτιο!</translation>
    </message>
    <message>
        <source>please add security device!</source>
        <translation>προσθέστε συσκευή ασφαλείας!</translation>
    </message>
    <message>
        <source>please add audio player to room!</source>
        <translation>προσθέστε συσκευή αναπαραγωγής ήχου στο δωμάτιο!</translation>
    </message>
    <message>
        <source>please add hsl light to room!</source>
        <translation>προσθέστε φωτιστικό HSL στο δωμάτιο!</translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation>Κοινή σκηνή</translation>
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
        <translation>Τηλεόραση</translation>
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
        <translation>Προβολέας</translation>
    </message>
    <message>
        <source>Hotel Services</source>
        <translation>Υπηρεσίες ξενοδοχείου</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Σημαίες</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation>Κλιματιστικό</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Ενδοδαπέδια θέρμανση</translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation>Αρ. ενδοδαπέδιας θέρμανσης:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Θερμοκρασία:</translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation>Ταχύτητα ΑΝΕΜΙΣΤΗΡΑ:</translation>
    </message>
    <message>
        <source>N/A:</source>
        <translation>Μ/Δ:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Κομμάτι:</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>Αρ. τομέα:</translation>
    </message>
    <message>
        <source>Task:</source>
        <translation>Εργασία:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Ένταση ήχου:</translation>
    </message>
</context>
<context>
    <name>EasyCommandTimeCtrl</name>
    <message>
        <source>(Minutes)</source>
        <translation>(Λεπτά)</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(Δευτερόλεπτα)</translation>
    </message>
</context>
<context>
    <name>EditGalleryDlg</name>
    <message>
        <source>Gallery</source>
        <translation>Συλλογή</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>The picture has not been changed!</source>
        <translation>Η εικόνα δεν έχει αλλάξει!</translation>
    </message>
</context>
<context>
    <name>EditIRAndOthersDlg</name>
    <message>
        <source>Remote Function</source>
        <translation>Λειτουργία τηλεχειρισμού</translation>
    </message>
    <message>
        <source>Enable Inside Receive</source>
        <translation>Ενεργοποίηση εσωτερικής λήψης</translation>
    </message>
    <message>
        <source>Enable Outside Receive</source>
        <translation>Ενεργοποίηση εξωτερικής λήψης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>IR And Others</source>
        <translation>IR και άλλα</translation>
    </message>
    <message>
        <source>Minimum Dimming Value Setting)</source>
        <translation>Ρύθμιση ελάχιστης τιμής ρύθμισης έντασης)</translation>
    </message>
    <message>
        <source>Minimum Dimming Value:</source>
        <translation>Ελάχιστη τιμή ρύθμισης έντασης:</translation>
    </message>
    <message>
        <source>Enable Receive</source>
        <translation>Ενεργοποίηση λήψης</translation>
    </message>
    <message>
        <source>Dimming Value</source>
        <translation>Τιμή ρύθμισης έντασης</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη,δεν μπορούν να τροποποιηθούν,Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Get IR And Others Status (Time Out)!</source>
        <translation>Λήψη κατάστασης IR και άλλων (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get IR And Others Status!</source>
        <translation>Αποτυχία λήψης κατάστασης IR και άλλων!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>EditOrvelMoodPictureDlg</name>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Save Key Picture Type (Time Out)!</source>
        <translation>Αποθήκευση τύπου εικόνας πλήκτρου (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Key Picture Type !</source>
        <translation>Αποτυχία αποθήκευσης τύπου εικόνας πλήκτρου !</translation>
    </message>
</context>
<context>
    <name>EditPexaPictureDlg</name>
    <message>
        <source>Edit Key Picture</source>
        <translation>Επεξεργασία εικόνας πλήκτρου</translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation>Αρ. πλήκτρου</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
</context>
<context>
    <name>EditRegistrationPlatformDlg</name>
    <message>
        <source>Enable Security Verify</source>
        <translation>Ενεργοποίηση επαλήθευσης ασφαλείας</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Registration Platform</source>
        <translation>Πλατφόρμα εγγραφής</translation>
    </message>
    <message>
        <source>Security Verify</source>
        <translation>Επαλήθευση ασφαλείας</translation>
    </message>
    <message>
        <source>Registration List Information</source>
        <translation>Πληροφορίες λίστας εγγραφών</translation>
    </message>
    <message>
        <source>Access Token</source>
        <translation>Διακριτικό πρόσβασης</translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation>Όνομα λογαριασμού</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Πάγωμα</translation>
    </message>
    <message>
        <source>Registration Account</source>
        <translation>Λογαριασμός εγγραφής</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>ΟΧΙ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ΝΑΙ</translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation>Διακριτικό πρόσβασης:</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Όνομα λογαριασμού:</translation>
    </message>
    <message>
        <source>Freeze:</source>
        <translation>Πάγωμα:</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>Επιλέξτε τοπικό δίκτυο!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη,δεν μπορούν να τροποποιηθούν,Διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>Εισαγάγετε διεύθυνση IP διακομιστή!</translation>
    </message>
    <message>
        <source>Please select domain name!</source>
        <translation>Επιλέξτε όνομα τομέα!</translation>
    </message>
    <message>
        <source>Reading...,please wait a moment</source>
        <translation>Ανάγνωση...,περιμένετε λίγο</translation>
    </message>
    <message>
        <source>Please input a valid server address!</source>
        <translation>Εισαγάγετε έγκυρη διεύθυνση διακομιστή!</translation>
    </message>
    <message>
        <source>Get Registration List (Time Out)!</source>
        <translation>Λήψη λίστας εγγραφών (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>επιτυχία.</translation>
    </message>
    <message>
        <source>The length of access token is 6 characters,please input again!</source>
        <translation>Το διακριτικό πρόσβασης πρέπει να έχει 6 χαρακτήρες,εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>The account name can not be empty,please input a valid string!</source>
        <translation>Το όνομα λογαριασμού δεν μπορεί να είναι κενό,εισαγάγετε έγκυρη συμβολοσειρά!</translation>
    </message>
    <message>
        <source>Save Security Verify Status (Time Out)!</source>
        <translation>Αποθήκευση κατάστασης επαλήθευσης ασφαλείας (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Security Verify Status!</source>
        <translation>Αποτυχία αποθήκευσης κατάστασης επαλήθευσης ασφαλείας!</translation>
    </message>
    <message>
        <source>Save Registration Account (Time Out)!</source>
        <translation>Αποθήκευση λογαριασμού εγγραφής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Delete Account (Time Out)!</source>
        <translation>Διαγραφή λογαριασμού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Registration Account!</source>
        <translation>Αποτυχία αποθήκευσης λογαριασμού εγγραφής!</translation>
    </message>
    <message>
        <source>Failed To Delete Account!</source>
        <translation>Αποτυχία διαγραφής λογαριασμού!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>EditWhitelistDlg</name>
    <message>
        <source>Edit Whitelist Address Information</source>
        <translation>Επεξεργασία πληροφοριών διευθύνσεων λίστας επιτρεπόμενων</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
</context>
<context>
    <name>EnergyMeterTemplate0</name>
    <message>
        <source>Add To Homepage</source>
        <translation>Προσθήκη στην αρχική σελίδα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Please select address type!</source>
        <translation>Επιλέξτε τύπο διεύθυνσης!</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>ENO</source>
        <translation>ENO</translation>
    </message>
    <message>
        <source>Please input summer peroid!</source>
        <translation>Εισαγάγετε θερινή περίοδο!</translation>
    </message>
    <message>
        <source>Summer Period</source>
        <translation>Θερινή περίοδος</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Basic Monthly Service Fee</source>
        <translation>Βασικό μηνιαίο πάγιο</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Πάγιο:</translation>
    </message>
    <message>
        <source>Please input monthly fee!</source>
        <translation>Εισαγάγετε μηνιαίο πάγιο!</translation>
    </message>
    <message>
        <source>Please input subnet id,device id and flagNO!</source>
        <translation>Εισαγάγετε ID υποδικτύου,ID συσκευής και αρ. σημαίας!</translation>
    </message>
    <message>
        <source>Alert/Action Setting</source>
        <translation>Ρύθμιση ειδοποίησης/ενέργειας</translation>
    </message>
    <message>
        <source>Flag NO</source>
        <translation>Αρ. σημαίας</translation>
    </message>
    <message>
        <source>Alert:</source>
        <translation>Ειδοποίηση:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Ενέργεια:</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Εποχή</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Καλοκαίρι</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Χειμώνας</translation>
    </message>
    <message>
        <source>Season:</source>
        <translation>Εποχή:</translation>
    </message>
    <message>
        <source>Consumption Level</source>
        <translation>Επίπεδο κατανάλωσης</translation>
    </message>
    <message>
        <source>Time Of Use</source>
        <translation>Ώρα χρήσης</translation>
    </message>
    <message>
        <source>Consumption Level + Time Of Use</source>
        <translation>Επίπεδο κατανάλωσης + ώρα χρήσης</translation>
    </message>
    <message>
        <source>Calculation Method</source>
        <translation>Μέθοδος υπολογισμού</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Μέθοδος:</translation>
    </message>
    <message>
        <source>Please select calculation method!</source>
        <translation>Επιλέξτε μέθοδο υπολογισμού!</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Tier Price</source>
        <translation>Κλιμακωτή τιμή</translation>
    </message>
    <message>
        <source>Tier Price:</source>
        <translation>Κλιμακωτή τιμή:</translation>
    </message>
    <message>
        <source>Time Price</source>
        <translation>Χρονική τιμή</translation>
    </message>
    <message>
        <source>Time Price:</source>
        <translation>Χρονική τιμή:</translation>
    </message>
    <message>
        <source>Price Unit</source>
        <translation>Μονάδα τιμής</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Μονάδα:</translation>
    </message>
    <message>
        <source>Please input price unit!</source>
        <translation>Εισαγάγετε μονάδα τιμής!</translation>
    </message>
    <message>
        <source>Please input tier power level!</source>
        <translation>Εισαγάγετε επίπεδο ισχύος κλιμακίου!</translation>
    </message>
    <message>
        <source>Tier Power Level(KWH)</source>
        <translation>Επίπεδο ισχύος κλιμακίου(KWH)</translation>
    </message>
    <message>
        <source>Please input eno!</source>
        <translation>Εισαγάγετε ENO!</translation>
    </message>
    <message>
        <source>The energy meter comment can not be empty!</source>
        <translation>Το σχόλιο του μετρητή ενέργειας δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Please input tier price!</source>
        <translation>Εισαγάγετε κλιμακωτή τιμή!</translation>
    </message>
    <message>
        <source>Please input time price!</source>
        <translation>Εισαγάγετε τιμή ζώνης ώρας!</translation>
    </message>
</context>
<context>
    <name>EnergyMeterTemplate1</name>
    <message>
        <source>Energy Meter 1</source>
        <translation>Μετρητής ενέργειας 1</translation>
    </message>
    <message>
        <source>Energy Meter 2</source>
        <translation>Μετρητής ενέργειας 2</translation>
    </message>
    <message>
        <source>Consumption Level</source>
        <translation>Επίπεδο κατανάλωσης</translation>
    </message>
    <message>
        <source>Time Of Use</source>
        <translation>Ώρα χρήσης</translation>
    </message>
    <message>
        <source>Consumption Level + Time Of Use</source>
        <translation>Επίπεδο κατανάλωσης + ώρα χρήσης</translation>
    </message>
    <message>
        <source>Energy Meter Parameters</source>
        <translation>Παράμετροι μετρητή ενέργειας</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Modbus Slave Address:</source>
        <translation>Διεύθυνση υποτελούς Modbus:</translation>
    </message>
    <message>
        <source>Summer Period</source>
        <translation>Θερινή περίοδος</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Πάγιο:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Μέθοδος:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Μονάδα:</translation>
    </message>
    <message>
        <source>%1 Time Price:</source>
        <translation>%1 Χρονική τιμή:</translation>
    </message>
    <message>
        <source>%1 Tier Price:</source>
        <translation>%1 Κλιμακωτή τιμή:</translation>
    </message>
    <message>
        <source>%1 Tier Power Level(KWH) 2nd/3rd/4th&gt;=</source>
        <translation>%1 Επίπεδο ισχύος κλιμακίου(KWH) 2ο/3ο/4ο&gt;=</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Flag NO</source>
        <translation>Αρ. σημαίας</translation>
    </message>
    <message>
        <source>Alert:</source>
        <translation>Ειδοποίηση:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Ενέργεια:</translation>
    </message>
    <message>
        <source>The energy meter comment can not be empty!</source>
        <translation>Το σχόλιο του μετρητή ενέργειας δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Energy Meter CH NO:</source>
        <translation>Αρ. καναλιού μετρητή ενέργειας:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation>Προσθήκη στην αρχική σελίδα</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Please input subnet id,device id and flagNO!</source>
        <translation>Εισαγάγετε ID υποδικτύου,ID συσκευής και αρ. σημαίας!</translation>
    </message>
    <message>
        <source>%1 Time Price %2</source>
        <translation>%1 Χρονική τιμή %2</translation>
    </message>
    <message>
        <source>%1 Tier Price %2</source>
        <translation>%1 Κλιμακωτή τιμή %2</translation>
    </message>
</context>
<context>
    <name>EnergyPage</name>
    <message>
        <source>Annualy Consumption</source>
        <translation>Ετήσια κατανάλωση</translation>
    </message>
    <message>
        <source>Monthly Consumption</source>
        <translation>Μηνιαία κατανάλωση</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <source>Failed To Save Excel File: %1</source>
        <translation>Αποτυχία αποθήκευσης αρχείου Excel: %1</translation>
    </message>
    <message>
        <source>Energy General Information</source>
        <translation>Γενικές πληροφορίες ενέργειας</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Power(W)</source>
        <translation>Ισχύς(W)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Γράφημα</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Μηνιαία</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Ετήσια</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Διαγραφή εγγραφής</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Κατανάλωση ενέργειας</translation>
    </message>
    <message>
        <source>Consumption(KW.H)</source>
        <translation>Κατανάλωση(KW.H)</translation>
    </message>
    <message>
        <source>Too many channels to save in one packet!</source>
        <translation>Πάρα πολλά κανάλια για αποθήκευση σε ένα πακέτο!</translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Excel Files(*.xlsx *.xls)</source>
        <translation>Αρχεία Excel(*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>You try to delete record,are you sure?</source>
        <translation>Πρόκειται να διαγράψετε εγγραφή,είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>Invalid mode,please select mode in the tab with the name of digital outputs again!</source>
        <translation>Μη έγκυρη λειτουργία,επιλέξτε ξανά λειτουργία στην καρτέλα με το όνομα ψηφιακές έξοδοι!</translation>
    </message>
    <message>
        <source>Read Successfully!</source>
        <translation>Η ανάγνωση ολοκληρώθηκε με επιτυχία!</translation>
    </message>
</context>
<context>
    <name>EnergyRecords</name>
    <message>
        <source>Invalid mode,please select light mode in the tab with the name of digital outputs again!</source>
        <translation>Μη έγκυρη λειτουργία,επιλέξτε ξανά λειτουργία φωτισμού στην καρτέλα με το όνομα ψηφιακές έξοδοι!</translation>
    </message>
    <message>
        <source>Invalid mode,please select light mode or 1curtain/light mode in the tab with the name of digital outputs again!</source>
        <translation>Μη έγκυρη λειτουργία,επιλέξτε ξανά λειτουργία φωτισμού ή λειτουργία 1κουρτίνα/φωτισμός στην καρτέλα με το όνομα ψηφιακές έξοδοι!</translation>
    </message>
    <message>
        <source>Invalid mode,please select light mode or curtain/light mode in the tab with the name of digital outputs again!</source>
        <translation>Μη έγκυρη λειτουργία,επιλέξτε ξανά λειτουργία φωτισμού ή λειτουργία κουρτίνα/φωτισμός στην καρτέλα με το όνομα ψηφιακές έξοδοι!</translation>
    </message>
    <message>
        <source>AC Cool</source>
        <translation>Κλιματιστικό ψύξη</translation>
    </message>
    <message>
        <source>AC Heat</source>
        <translation>Κλιματιστικό θέρμανση</translation>
    </message>
    <message>
        <source>AC FAN</source>
        <translation>Κλιματιστικό ΑΝΕΜΙΣΤΗΡΑΣ</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Ρελέ</translation>
    </message>
</context>
<context>
    <name>EnvironmentItem</name>
    <message>
        <source>Environment NO:</source>
        <translation>Αρ. περιβάλλοντος:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
</context>
<context>
    <name>ExcelDlg</name>
    <message>
        <source>Export Excel</source>
        <translation>Εξαγωγή Excel</translation>
    </message>
    <message>
        <source>Light devices</source>
        <translation>Συσκευές φωτισμού</translation>
    </message>
    <message>
        <source>All devices</source>
        <translation>Όλες οι συσκευές</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>Η συσκευή είναι εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Failed To Save Excel File: %1</source>
        <translation>Αποτυχία αποθήκευσης αρχείου Excel: %1</translation>
    </message>
    <message>
        <source>Exporting..., are you sure to end export excel?</source>
        <translation>Εξαγωγή σε εξέλιξη..., είστε βέβαιοι ότι θέλετε να τερματίσετε την εξαγωγή Excel;</translation>
    </message>
</context>
<context>
    <name>FanSpeedColours</name>
    <message>
        <source>Close:</source>
        <translation>Κλειστό:</translation>
    </message>
    <message>
        <source>Low:</source>
        <translation>Χαμηλή:</translation>
    </message>
    <message>
        <source>Medium:</source>
        <translation>Μεσαία:</translation>
    </message>
    <message>
        <source>High:</source>
        <translation>Υψηλή:</translation>
    </message>
    <message>
        <source>Fan Speed Color</source>
        <translation>Χρώμα ταχύτητας ανεμιστήρα</translation>
    </message>
</context>
<context>
    <name>FilterSubnetDlg</name>
    <message>
        <source>Subnet Filtered List</source>
        <translation>Λίστα φιλτραρισμένων υποδικτύων</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Υποδίκτυο</translation>
    </message>
    <message>
        <source>Current Subnet ID</source>
        <translation>Τρέχον ID υποδικτύου</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation>Εισαγάγετε ID υποδικτύου!</translation>
    </message>
    <message>
        <source>Subnet ID has been existed!</source>
        <translation>Το ID υποδικτύου υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>Please select subnet firstly</source>
        <translation>Επιλέξτε πρώτα υποδίκτυο</translation>
    </message>
    <message>
        <source>Please select the subnet you want to delete</source>
        <translation>Επιλέξτε το υποδίκτυο που θέλετε να διαγράψετε</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>You try to delete the selected subnet,are you sure?</source>
        <translation>Πρόκειται να διαγράψετε το επιλεγμένο υποδίκτυο,είστε βέβαιοι;</translation>
    </message>
</context>
<context>
    <name>FloorHeatPage</name>
    <message>
        <source>Floor Heat:</source>
        <translation>Ενδοδαπέδια θέρμανση:</translation>
    </message>
    <message>
        <source>FH Name:</source>
        <translation>Όνομα ενδοδαπέδιας θέρμανσης:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Temperature Range Setting</source>
        <translation>Ρύθμιση εύρους θερμοκρασίας</translation>
    </message>
    <message>
        <source>Low-Limit:</source>
        <translation>Κάτω όριο:</translation>
    </message>
    <message>
        <source>High-Limit:</source>
        <translation>Άνω όριο:</translation>
    </message>
    <message>
        <source>Enable Floor Heat Page</source>
        <translation>Ενεργοποίηση σελίδας ενδοδαπέδιας θέρμανσης</translation>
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
        <translation>Ρύθμιση ανοχής ορίου ελέγχου:</translation>
    </message>
    <message>
        <source>Floor Heat Parameters Setting</source>
        <translation>Ρύθμιση παραμέτρων ενδοδαπέδιας θέρμανσης</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Εσωτερικός</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Εξωτερικός</translation>
    </message>
    <message>
        <source>Average Of Internal And External</source>
        <translation>Μέσος όρος εσωτερικού και εξωτερικού</translation>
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
        <translation>Αντικείμενο ελέγχου:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation>Τύπος αντικειμένου:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Slave Setting</source>
        <translation>Ρύθμιση υποτελούς</translation>
    </message>
    <message>
        <source>Enable Current Slave NO</source>
        <translation>Ενεργοποίηση τρέχοντος αρ. υποτελούς</translation>
    </message>
    <message>
        <source>(If turn it on,you will lose the control of main fh!)</source>
        <translation>(Αν το ενεργοποιήσετε, θα χάσετε τον έλεγχο της κύριας ενδοδαπέδιας θέρμανσης!)</translation>
    </message>
    <message>
        <source>Slave NO:</source>
        <translation>Αρ. υποτελούς:</translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation>Αρ. ενδοδαπέδιας θέρμανσης:</translation>
    </message>
    <message>
        <source>Subnet ID Of Panel:</source>
        <translation>ID υποδικτύου πάνελ:</translation>
    </message>
    <message>
        <source>Device ID Of Panel:</source>
        <translation>ID συσκευής πάνελ:</translation>
    </message>
    <message>
        <source>FH Status</source>
        <translation>Κατάσταση ενδοδαπέδιας θέρμανσης</translation>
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
        <translation>Ενδοδαπέδια θέρμανση %1</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation>Εισαγάγετε κανάλι!</translation>
    </message>
    <message>
        <source>Please select object type!</source>
        <translation>Επιλέξτε τύπο αντικειμένου!</translation>
    </message>
    <message>
        <source>Please select set limit tolerance control!</source>
        <translation>Επιλέξτε ανοχή ορίου ελέγχου!</translation>
    </message>
    <message>
        <source>Please input fh no!</source>
        <translation>Εισαγάγετε αρ. ενδοδαπέδιας θέρμανσης!</translation>
    </message>
    <message>
        <source>The floor heat name can not be empty!</source>
        <translation>Το όνομα της ενδοδαπέδιας θέρμανσης δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
</context>
<context>
    <name>FloorHeater</name>
    <message>
        <source>Room Temperature</source>
        <translation>Θερμοκρασία δωματίου</translation>
    </message>
</context>
<context>
    <name>GatewayDeviceDialog</name>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>The device took the change, but the project&apos;s %1 could not be written!</source>
        <translation>Η συσκευή δέχτηκε την αλλαγή, αλλά δεν ήταν δυνατή η εγγραφή στο έργο (%1)!</translation>
    </message>
    <message>
        <source>The project&apos;s %1 %2 under number %3 was removed: the device took its number.</source>
        <translation>Αφαιρέθηκε από το έργο %1 %2 με αριθμό %3: η συσκευή πήρε τον αριθμό του.</translation>
    </message>
</context>
<context>
    <name>GatewayHomepageSecurityDialog</name>
    <message>
        <source>Add To Homepage</source>
        <translation>Προσθήκη στην αρχική σελίδα</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>homepage sensor</source>
        <translation>αισθητήρας αρχικής σελίδας</translation>
    </message>
</context>
<context>
    <name>GatewayLightDialog</name>
    <message>
        <source>Power Management Device</source>
        <translation>Συσκευή διαχείρισης ισχύος</translation>
    </message>
    <message>
        <source>OnOff Light</source>
        <translation>Φωτιστικό On/Off</translation>
    </message>
    <message>
        <source>Dimmable Light</source>
        <translation>Φωτιστικό με ρύθμιση έντασης</translation>
    </message>
    <message>
        <source>Color Dimmable Light</source>
        <translation>Έγχρωμο φωτιστικό με ρύθμιση έντασης</translation>
    </message>
    <message>
        <source>Temperature Light</source>
        <translation>Φωτιστικό θερμοκρασίας χρώματος</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>The channel no has existed,please input new value!</source>
        <translation>Ο αρ. καναλιού υπάρχει ήδη,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Restore To Off</source>
        <translation>Επαναφορά σε ανενεργό</translation>
    </message>
    <message>
        <source>Restore To On</source>
        <translation>Επαναφορά σε ενεργό</translation>
    </message>
    <message>
        <source>Restore To Toggle</source>
        <translation>Επαναφορά με εναλλαγή</translation>
    </message>
    <message>
        <source>Restore To Previous Value</source>
        <translation>Επαναφορά στην προηγούμενη τιμή</translation>
    </message>
    <message>
        <source>Power On Status</source>
        <translation>Κατάσταση κατά την ενεργοποίηση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>light</source>
        <translation>φωτιστικό</translation>
    </message>
    <message>
        <source>Read the power on status before saving it!</source>
        <translation>Διαβάστε την κατάσταση ενεργοποίησης πριν την αποθηκεύσετε!</translation>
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
        <translation>Κλειδαριά ασφαλείας</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Ενέργεια:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Δοκιμή</translation>
    </message>
    <message>
        <source>sensor</source>
        <translation>αισθητήρας</translation>
    </message>
</context>
<context>
    <name>GatewayTablePage</name>
    <message>
        <source>%1 Commands</source>
        <translation>Εντολές %1</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation>Ενεργ./Απενεργ.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Μορφή</translation>
    </message>
    <message>
        <source>Character String</source>
        <translation>Συμβολοσειρά χαρακτήρων</translation>
    </message>
    <message>
        <source>Ending Symbols</source>
        <translation>Σύμβολα τερματισμού</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Παρ.1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Παρ.2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Current %1 Command NO:</source>
        <translation>Τρέχων αρ. εντολής %1:</translation>
    </message>
    <message>
        <source>Current Format:</source>
        <translation>Τρέχουσα μορφή:</translation>
    </message>
    <message>
        <source>Corresponding %1 Commands Of Current %2 Command</source>
        <translation>Αντίστοιχες εντολές %1 της τρέχουσας εντολής %2</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID υποδ.</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID συσκ.</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Παρ.3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Παρ.4</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>%1 Edit</source>
        <translation>Επεξεργασία %1</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
    <message>
        <source>%1 Command</source>
        <translation>Εντολή %1</translation>
    </message>
    <message>
        <source>%1 Command NO(1~%2):</source>
        <translation>Αρ. εντολής %1(1~%2):</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Device Comment</source>
        <translation>Σχόλιο συσκευής</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Modify Address</source>
        <translation>Τροποποίηση διεύθυνσης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Επιλογή συσκευών</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Συσκευή:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Έκδοση υλικολογισμικού:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Manual Programming</source>
        <translation>Χειροκίνητος προγραμματισμός</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Manual Key Program</source>
        <translation>Χειροκίνητος προγραμματισμός πλήκτρων</translation>
    </message>
    <message>
        <source>Manual Relay Program</source>
        <translation>Χειροκίνητος προγραμματισμός ρελέ</translation>
    </message>
    <message>
        <source>The comment was saved, but the project could not be updated!</source>
        <translation>Το σχόλιο αποθηκεύτηκε, αλλά δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation>Προσθήκη στην αρχική σελίδα</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate10</name>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation>Διακόπτης κουρτίνας/Παλιό μοτέρ Q9</translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation>Μοτέρ με ανάδραση θέσης</translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation>Τύπος κουρτίνας:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Device Test</source>
        <translation>Δοκιμή συσκευής</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate11</name>
    <message>
        <source>Wind Speed Unit</source>
        <translation>Μονάδα ταχύτητας ανέμου</translation>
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
        <translation>Ημερομηνία και ώρα μονάδας λογικής</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ώρα:</translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation>(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation>Λήψη ώρας υπολογιστή</translation>
    </message>
    <message>
        <source>Daylight Saving Date</source>
        <translation>Ημερομηνία θερινής ώρας</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Ημερομηνία έναρξης:</translation>
    </message>
    <message>
        <source>End Date::</source>
        <translation>Ημερομηνία λήξης::</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation>Εκπομπή ώρας</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate16</name>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please select audio player device!</source>
        <translation>Επιλέξτε συσκευή αναπαραγωγής ήχου!</translation>
    </message>
    <message>
        <source>Music Zone Address</source>
        <translation>Διεύθυνση τομέα μουσικής</translation>
    </message>
    <message>
        <source>Subnet ID Of Audio Player:</source>
        <translation>ID υποδικτύου συσκευής αναπαραγωγής ήχου:</translation>
    </message>
    <message>
        <source>Device ID Of Audio Player:</source>
        <translation>ID συσκευής αναπαραγωγής ήχου:</translation>
    </message>
    <message>
        <source>Audio Player Device:</source>
        <translation>Συσκευή αναπαραγωγής ήχου:</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>Αρ. τομέα:</translation>
    </message>
    <message>
        <source>Please input zone no!</source>
        <translation>Εισαγάγετε αρ. τομέα!</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>The music zone address was saved, but the project could not be updated!</source>
        <translation>Η διεύθυνση τομέα μουσικής αποθηκεύτηκε, αλλά δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate19</name>
    <message>
        <source>Back Color Setting</source>
        <translation>Ρύθμιση χρώματος φόντου</translation>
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
        <translation>Μαύρο φως</translation>
    </message>
    <message>
        <source>Pharbitis Nil</source>
        <translation>Pharbitis Nil</translation>
    </message>
    <message>
        <source>Woods</source>
        <translation>Δάσος</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Ορισμένο από τον χρήστη</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Χρήση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Main_Back_Color:</source>
        <translation>Χρώμα_κύριου_φόντου:</translation>
    </message>
    <message>
        <source>Main_Line_Color:</source>
        <translation>Χρώμα_κύριων_γραμμών:</translation>
    </message>
    <message>
        <source>Menu_Line_Color:</source>
        <translation>Χρώμα_γραμμών_μενού:</translation>
    </message>
    <message>
        <source>LED Luminance Setting</source>
        <translation>Ρύθμιση φωτεινότητας LED</translation>
    </message>
    <message>
        <source>Please select dim lcd after!</source>
        <translation>Επιλέξτε χρόνο μείωσης φωτεινότητας LCD!</translation>
    </message>
    <message>
        <source>Please select jump after!</source>
        <translation>Επιλέξτε χρόνο μετάβασης!</translation>
    </message>
    <message>
        <source>Please select lock screen delay time!</source>
        <translation>Επιλέξτε χρόνο καθυστέρησης κλειδώματος οθόνης!</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation>Κλιματιστικό</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Ατμόσφαιρα</translation>
    </message>
    <message>
        <source>LED-Low-Limit:</source>
        <translation>Κάτω όριο LED:</translation>
    </message>
    <message>
        <source>LED-High-Limit:</source>
        <translation>Άνω όριο LED:</translation>
    </message>
    <message>
        <source>Button-Low-Limit:</source>
        <translation>Κάτω όριο πλήκτρων:</translation>
    </message>
    <message>
        <source>Button-High-Limit:</source>
        <translation>Άνω όριο πλήκτρων:</translation>
    </message>
    <message>
        <source>Dim LED After:</source>
        <translation>Μείωση φωτεινότητας LED μετά από:</translation>
    </message>
    <message>
        <source>Jump After:</source>
        <translation>Μετάβαση μετά από:</translation>
    </message>
    <message>
        <source>Lock Screen Delay Time:</source>
        <translation>Χρόνος καθυστέρησης κλειδώματος οθόνης:</translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation>Χρόνος εμφάνισης</translation>
    </message>
    <message>
        <source>Pages Show</source>
        <translation>Εμφάνιση σελίδων</translation>
    </message>
    <message>
        <source>Pages Lock</source>
        <translation>Κλείδωμα σελίδων</translation>
    </message>
    <message>
        <source>The Firmware Version Is Too Low,It Is Recommended To Upgrade The Device!</source>
        <translation>Η έκδοση υλικολογισμικού είναι πολύ παλιά,Συνιστάται αναβάθμιση της συσκευής!</translation>
    </message>
    <message>
        <source>Please select back color no!</source>
        <translation>Επιλέξτε αρ. χρώματος φόντου!</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate2</name>
    <message>
        <source>Working Status</source>
        <translation>Κατάσταση λειτουργίας</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>The Temperature Of The Equipment Is Too High, It Needs To Stop Working, And It Can Be Restarted After Cooling Down</source>
        <translation>Η θερμοκρασία του εξοπλισμού είναι πολύ υψηλή, πρέπει να σταματήσει να λειτουργεί και μπορεί να επανεκκινηθεί αφού κρυώσει</translation>
    </message>
    <message>
        <source>The Current Of CH %1 Too Large</source>
        <translation>Το ρεύμα του καναλιού %1 είναι πολύ υψηλό</translation>
    </message>
    <message>
        <source>CH %1 Normal</source>
        <translation>Κανάλι %1 κανονικό</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate21</name>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate24</name>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Dim Up:</source>
        <translation>Αύξηση έντασης:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Dim Down:</source>
        <translation>Μείωση έντασης:</translation>
    </message>
    <message>
        <source>Dimming Mode</source>
        <translation>Λειτουργία ρύθμισης έντασης</translation>
    </message>
    <message>
        <source>IR And Others</source>
        <translation>IR και άλλα</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate3</name>
    <message>
        <source>Key Configuration</source>
        <translation>Ρύθμιση πλήκτρων</translation>
    </message>
    <message>
        <source>Area NO</source>
        <translation>Αρ. ζώνης</translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Key NO.1:</source>
        <translation>Πλήκτρο αρ.1:</translation>
    </message>
    <message>
        <source>Key NO.2:</source>
        <translation>Πλήκτρο αρ.2:</translation>
    </message>
    <message>
        <source>Please input area NO!</source>
        <translation>Εισαγάγετε αρ. ζώνης!</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate33</name>
    <message>
        <source>Accept Card Type</source>
        <translation>Αποδεκτός τύπος κάρτας</translation>
    </message>
    <message>
        <source>Accept From Any Card</source>
        <translation>Αποδοχή από οποιαδήποτε κάρτα</translation>
    </message>
    <message>
        <source>Only Accept From Programed Card</source>
        <translation>Αποδοχή μόνο από προγραμματισμένη κάρτα</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate34</name>
    <message>
        <source>Bell Relay Parameters</source>
        <translation>Παράμετροι ρελέ κουδουνιού</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>Working Time(s):</source>
        <translation>Χρόνος λειτουργίας(s):</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate35</name>
    <message>
        <source>Enable Manual Unlock</source>
        <translation>Ενεργοποίηση χειροκίνητου ξεκλειδώματος</translation>
    </message>
    <message>
        <source>Enable Manual Lock</source>
        <translation>Ενεργοποίηση χειροκίνητου κλειδώματος</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate36</name>
    <message>
        <source>IR Emitter Type</source>
        <translation>Τύπος πομπού IR</translation>
    </message>
    <message>
        <source>Old Method</source>
        <translation>Παλιά μέθοδος</translation>
    </message>
    <message>
        <source>Auto IR Method</source>
        <translation>Μέθοδος αυτόματου IR</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate37</name>
    <message>
        <source>Enable Manual Unlock</source>
        <translation>Ενεργοποίηση χειροκίνητου ξεκλειδώματος</translation>
    </message>
    <message>
        <source>Enable Manual Lock</source>
        <translation>Ενεργοποίηση χειροκίνητου κλειδώματος</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate38</name>
    <message>
        <source>Data is invalid,Please check the data again!</source>
        <translation>Τα δεδομένα δεν είναι έγκυρα,Ελέγξτε ξανά τα δεδομένα!</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate47</name>
    <message>
        <source>Noise</source>
        <translation>Θόρυβος</translation>
    </message>
    <message>
        <source>Percentage:</source>
        <translation>Ποσοστό:</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate5</name>
    <message>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>Intensity Change To 0~255</source>
        <translation>Αλλαγή έντασης σε 0~255</translation>
    </message>
    <message>
        <source>Intenstiy Change To 0~255</source>
        <translation>Αλλαγή έντασης σε 0~255</translation>
    </message>
    <message>
        <source>Intenstiy Change To 0~100</source>
        <translation>Αλλαγή έντασης σε 0~100</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate50</name>
    <message>
        <source>Sensor Status</source>
        <translation>Κατάσταση αισθητήρα</translation>
    </message>
    <message>
        <source>Temperature Sensor Type Setting</source>
        <translation>Ρύθμιση τύπου αισθητήρα θερμοκρασίας</translation>
    </message>
    <message>
        <source>Channel %1:</source>
        <translation>Κανάλι %1:</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate51</name>
    <message>
        <source>KNX Actuator Control Group Address Range</source>
        <translation>Εύρος ομαδικών διευθύνσεων ελέγχου ενεργοποιητών KNX</translation>
    </message>
    <message>
        <source>KNX Actuator Feedback Group Address Range</source>
        <translation>Εύρος ομαδικών διευθύνσεων ανάδρασης ενεργοποιητών KNX</translation>
    </message>
    <message>
        <source>Kez Relays/Dimmers Address Range</source>
        <translation>Εύρος διευθύνσεων ρελέ/dimmer Kez</translation>
    </message>
    <message>
        <source>Kez Flag/IR Address Range</source>
        <translation>Εύρος διευθύνσεων σημαιών/IR Kez</translation>
    </message>
    <message>
        <source>Kez Curtain Motor Address Range</source>
        <translation>Εύρος διευθύνσεων μοτέρ κουρτίνας Kez</translation>
    </message>
    <message>
        <source>Address Range</source>
        <translation>Εύρος διευθύνσεων</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Τέλος:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Αρχή:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>AC Setting</source>
        <translation>Ρύθμιση κλιματιστικού</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>Αρ. κλιματιστικού:</translation>
    </message>
    <message>
        <source>HVAC/AUTO IR</source>
        <translation>HVAC/ΑΥΤΟΜΑΤΟ IR</translation>
    </message>
    <message>
        <source>LEARN IR</source>
        <translation>ΕΚΜΑΘΗΣΗ IR</translation>
    </message>
    <message>
        <source>Subnet ID Of Kez Target Device:</source>
        <translation>ID υποδικτύου συσκευής προορισμού Kez:</translation>
    </message>
    <message>
        <source>Device ID Of Kez Target Device:</source>
        <translation>ID συσκευής προορισμού Kez:</translation>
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
        <translation>Ρύθμιση θερμοκρασίας KNX:</translation>
    </message>
    <message>
        <source>KNX Setting Mode:</source>
        <translation>Ρύθμιση λειτουργίας KNX:</translation>
    </message>
    <message>
        <source>KNX Setting Fan Speed:</source>
        <translation>Ρύθμιση ταχύτητας ανεμιστήρα KNX:</translation>
    </message>
    <message>
        <source>KNX Setting Fan Auto:</source>
        <translation>Ρύθμιση αυτόματου ανεμιστήρα KNX:</translation>
    </message>
    <message>
        <source>KNX Room Temperature:</source>
        <translation>Θερμοκρασία δωματίου KNX:</translation>
    </message>
    <message>
        <source>KNX On/Off:</source>
        <translation>On/Off KNX:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate52</name>
    <message>
        <source>Zone %1</source>
        <translation>Τομέας %1</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>Αρ. τομέα:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Zone Setting</source>
        <translation>Ρύθμιση τομέα</translation>
    </message>
    <message>
        <source>Zone Type:</source>
        <translation>Τύπος τομέα:</translation>
    </message>
    <message>
        <source>Please select zone type!</source>
        <translation>Επιλέξτε τύπο τομέα!</translation>
    </message>
    <message>
        <source>Volume Setting</source>
        <translation>Ρύθμιση έντασης ήχου</translation>
    </message>
    <message>
        <source>Volume Restore To Last Setting From Panel</source>
        <translation>Επαναφορά έντασης ήχου στην τελευταία ρύθμιση από το πάνελ</translation>
    </message>
    <message>
        <source>Volume Setting By Quarnet</source>
        <translation>Ρύθμιση έντασης ήχου από το Quarnet</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Ένταση ήχου:</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate53</name>
    <message>
        <source>ASCll Control And Feedback</source>
        <translation>Έλεγχος και ανάδραση ASCII</translation>
    </message>
    <message>
        <source>Data Transmission</source>
        <translation>Μετάδοση δεδομένων</translation>
    </message>
    <message>
        <source>NUVO Music Control</source>
        <translation>Έλεγχος μουσικής NUVO</translation>
    </message>
    <message>
        <source>Stop Bit:1 Parity Bit:None</source>
        <translation>Bit διακοπής:1 Bit ισοτιμίας:Κανένα</translation>
    </message>
    <message>
        <source>Stop Bit:1 Parity Bit:Even</source>
        <translation>Bit διακοπής:1 Bit ισοτιμίας:Άρτιο</translation>
    </message>
    <message>
        <source>Stop Bit:1 Parity Bit:Odd</source>
        <translation>Bit διακοπής:1 Bit ισοτιμίας:Περιττό</translation>
    </message>
    <message>
        <source>Stop Bit:2 Parity Bit:None</source>
        <translation>Bit διακοπής:2 Bit ισοτιμίας:Κανένα</translation>
    </message>
    <message>
        <source>Stop Bit:2 Parity Bit:Even</source>
        <translation>Bit διακοπής:2 Bit ισοτιμίας:Άρτιο</translation>
    </message>
    <message>
        <source>Stop Bit:2 Parity Bit:Odd</source>
        <translation>Bit διακοπής:2 Bit ισοτιμίας:Περιττό</translation>
    </message>
    <message>
        <source>Please select baud rate!</source>
        <translation>Επιλέξτε ρυθμό baud!</translation>
    </message>
    <message>
        <source>Please select stop bit and parity bit!</source>
        <translation>Επιλέξτε bit διακοπής και bit ισοτιμίας!</translation>
    </message>
    <message>
        <source>RS232&lt;-&gt;Kez-BUS Mode</source>
        <translation>Λειτουργία RS232&lt;-&gt;Kez-BUS</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation>Επιλέξτε λειτουργία!</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Ρυθμός baud:</translation>
    </message>
    <message>
        <source>Stop Bit And Parity Bit:</source>
        <translation>Bit διακοπής και bit ισοτιμίας:</translation>
    </message>
    <message>
        <source>RS232 Parameter</source>
        <translation>Παράμετροι RS232</translation>
    </message>
    <message>
        <source>RS485 Parameter</source>
        <translation>Παράμετροι RS485</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate54</name>
    <message>
        <source>Pages Setting</source>
        <translation>Ρύθμιση σελίδων</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate55</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate56</name>
    <message>
        <source>Blue LED Action When Radar Sensor</source>
        <translation>Ενέργεια μπλε LED κατά την ανίχνευση ραντάρ</translation>
    </message>
    <message>
        <source>Always Trun Off</source>
        <translation>Πάντα απενεργοποιημένο</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Παρουσία</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate57</name>
    <message>
        <source>Registration Platform</source>
        <translation>Πλατφόρμα εγγραφής</translation>
    </message>
    <message>
        <source>Need to start in server mode.You need to press the PRG button on the module for 5~7 seconds to allow the new registration setting to be saved by the software.To register an account,you need to provide a registration code,which can be obtained in the network settings.</source>
        <translation>Απαιτείται εκκίνηση σε λειτουργία διακομιστή. Πατήστε το πλήκτρο PRG της μονάδας για 5~7 δευτερόλεπτα, ώστε το λογισμικό να αποθηκεύσει τη νέα ρύθμιση εγγραφής. Για την εγγραφή λογαριασμού απαιτείται κωδικός εγγραφής, τον οποίο λαμβάνετε από τις ρυθμίσεις δικτύου.</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Εγγραφή</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate6</name>
    <message>
        <source>Network Power Supply</source>
        <translation>Τροφοδοσία δικτύου</translation>
    </message>
    <message>
        <source>Internal Power</source>
        <translation>Εσωτερική τροφοδοσία</translation>
    </message>
    <message>
        <source>External Power</source>
        <translation>Εξωτερική τροφοδοσία</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate61</name>
    <message>
        <source>Enable Setup Of Retrigger</source>
        <translation>Ενεργοποίηση ρύθμισης επανενεργοποίησης</translation>
    </message>
    <message>
        <source>Please select enable setup of retrigger!</source>
        <translation>Επιλέξτε την ενεργοποίηση ρύθμισης επανενεργοποίησης!</translation>
    </message>
    <message>
        <source>The target moves before succeeding in sending the control target motionless,if it doesn&apos;t require to resend the control garget motion,please turn down this function,otherwise please turn on.</source>
        <translation>Αν ο στόχος κινηθεί πριν σταλεί επιτυχώς ο έλεγχος στόχου σε ακινησία,και δεν απαιτείται επαναποστολή του ελέγχου κίνησης στόχου,απενεργοποιήστε αυτή τη λειτουργία,διαφορετικά ενεργοποιήστε την.</translation>
    </message>
    <message>
        <source>Enable Setup Of Device Local Control</source>
        <translation>Ενεργοποίηση ρύθμισης τοπικού ελέγχου συσκευής</translation>
    </message>
    <message>
        <source>Please select enable setup of device local control!</source>
        <translation>Επιλέξτε την ενεργοποίηση ρύθμισης τοπικού ελέγχου συσκευής!</translation>
    </message>
    <message>
        <source>If need to close the sensor,available switch number 255,on-off state is close (0),open the sensor,the switch number is 255,on-off state is open (1).</source>
        <translation>Για να απενεργοποιήσετε τον αισθητήρα,χρησιμοποιήστε αριθμό διακόπτη 255 με κατάσταση ON/OFF κλειστό (0)· για να ενεργοποιήσετε τον αισθητήρα,ο αριθμός διακόπτη είναι 255 με κατάσταση ON/OFF ανοιχτό (1).</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate63</name>
    <message>
        <source>Relay Channels For Motor Control</source>
        <translation>Κανάλια ρελέ για έλεγχο μοτέρ</translation>
    </message>
    <message>
        <source>Max.Time</source>
        <translation>Μέγ. χρόνος</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>Remote Key:</source>
        <translation>Πλήκτρο τηλεχειριστηρίου:</translation>
    </message>
    <message>
        <source>Value All Off Command</source>
        <translation>Εντολή όταν όλα είναι ανενεργά</translation>
    </message>
    <message>
        <source>Value Any On Command</source>
        <translation>Εντολή όταν κάποιο είναι ενεργό</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate64</name>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate7</name>
    <message>
        <source>Paradox Univer Swtich Command</source>
        <translation>Εντολή γενικού διακόπτη Paradox</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>UV NO</source>
        <translation>Αρ. UV</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Vacation:</source>
        <translation>Διακοπές:</translation>
    </message>
    <message>
        <source>Away:</source>
        <translation>Εκτός σπιτιού:</translation>
    </message>
    <message>
        <source>Night:</source>
        <translation>Νύχτα:</translation>
    </message>
    <message>
        <source>Disarm:</source>
        <translation>Αφόπλιση:</translation>
    </message>
    <message>
        <source>Burglar:</source>
        <translation>Διάρρηξη:</translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation>Πυρκαγιά:</translation>
    </message>
    <message>
        <source>Panic:</source>
        <translation>Πανικός:</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate75</name>
    <message>
        <source>Restore The Card Reader To Factory Settings</source>
        <translation>Επαναφορά του αναγνώστη καρτών στις εργοστασιακές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate77</name>
    <message>
        <source>On White/Off Blue</source>
        <translation>Ενεργό λευκό/Ανενεργό μπλε</translation>
    </message>
    <message>
        <source>On Blue/Off White</source>
        <translation>Ενεργό μπλε/Ανενεργό λευκό</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate78</name>
    <message>
        <source>Whitelist Address Information</source>
        <translation>Πληροφορίες διευθύνσεων λίστας επιτρεπόμενων</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>GeneralTemplate82</name>
    <message>
        <source>OTA Upgrade</source>
        <translation>Αναβάθμιση OTA</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation>Διαδρομή αρχείου αναβάθμισης:</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>Διεπαφή δικτύου</translation>
    </message>
    <message>
        <source>Server Function<byte value="xd"/>

</source>
        <translation>Λειτουργία διακομιστή<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>By configuring the server function, you can link your system to the internet,and you can use your mobile app to control your system.You can also program your devices remotely.<byte value="xd"/>
</source>
        <translation>Ρυθμίζοντας τη λειτουργία διακομιστή, μπορείτε να συνδέσετε το σύστημά σας στο διαδίκτυο,και να χρησιμοποιείτε την εφαρμογή του κινητού σας για να ελέγχετε το σύστημά σας.Μπορείτε επίσης να προγραμματίζετε τις συσκευές σας απομακρυσμένα.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>To do that, configure the server information as the following:<byte value="xd"/>
</source>
        <translation>Για να το κάνετε αυτό, ρυθμίστε τις πληροφορίες διακομιστή ως εξής:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>In server information, enable the server function by clicking on Enable, and select one Kez server from the Server IP Address List.<byte value="xd"/>
</source>
        <translation>Στις πληροφορίες διακομιστή, ενεργοποιήστε τη λειτουργία διακομιστή πατώντας Ενεργοποίηση, και επιλέξτε έναν διακομιστή Kez από τη λίστα διευθύνσεων IP διακομιστών.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Create any 4-digitServer Password; then press Save.<byte value="xd"/>

</source>
        <translation>Δημιουργήστε έναν οποιονδήποτε 4ψήφιο κωδικό διακομιστή· στη συνέχεια πατήστε Αποθήκευση.<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>You need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software.<byte value="xd"/>
</source>
        <translation>Πρέπει να πατήσετε το πλήκτρο PRG της μονάδας για 7 δευτερόλεπτα ώστε να αποθηκευτεί η νέα ρύθμιση δικτύου από το λογισμικό.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>BIN(*.bin)</source>
        <translation>BIN(*.bin)</translation>
    </message>
    <message>
        <source>The name of the upgrade file is too long!</source>
        <translation>Το όνομα του αρχείου αναβάθμισης είναι πολύ μεγάλο!</translation>
    </message>
    <message>
        <source>Preparing to enter boot loader.</source>
        <translation>Προετοιμασία εισόδου στον φορτωτή εκκίνησης.</translation>
    </message>
    <message>
        <source>Enter boot loader timeout.</source>
        <translation>Λήξη χρόνου εισόδου στον φορτωτή εκκίνησης.</translation>
    </message>
    <message>
        <source>No device fetched the firmware in time: the server has stopped.</source>
        <translation>Καμία συσκευή δεν έλαβε το υλικολογισμικό εγκαίρως: ο διακομιστής σταμάτησε.</translation>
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
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation>Κλιματιστικό</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Επιπλέον</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Ουρανός</translation>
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
        <translation>Δάσος</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Ορισμένο από τον χρήστη</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Χρήση</translation>
    </message>
    <message>
        <source>Back Color Setting</source>
        <translation>Ρύθμιση χρώματος φόντου</translation>
    </message>
    <message>
        <source>Main_Back_Color:</source>
        <translation>Χρώμα_κύριου_φόντου:</translation>
    </message>
    <message>
        <source>Main_Line_Color:</source>
        <translation>Χρώμα_κύριων_γραμμών:</translation>
    </message>
    <message>
        <source>Menu_Line_Color:</source>
        <translation>Χρώμα_γραμμών_μενού:</translation>
    </message>
    <message>
        <source>Please select back color no!</source>
        <translation>Επιλέξτε αρ. χρώματος φόντου!</translation>
    </message>
    <message>
        <source>Please select dim lcd after!</source>
        <translation>Επιλέξτε χρόνο μείωσης φωτεινότητας LCD!</translation>
    </message>
    <message>
        <source>Please select jump after!</source>
        <translation>Επιλέξτε χρόνο μετάβασης!</translation>
    </message>
    <message>
        <source>Please select lock screen delay time!</source>
        <translation>Επιλέξτε χρόνο καθυστέρησης κλειδώματος οθόνης!</translation>
    </message>
    <message>
        <source>Please select type!</source>
        <translation>Επιλέξτε τύπο!</translation>
    </message>
    <message>
        <source>LED Luminance Setting</source>
        <translation>Ρύθμιση φωτεινότητας LED</translation>
    </message>
    <message>
        <source>Dim LED After:</source>
        <translation>Μείωση φωτεινότητας LED μετά από:</translation>
    </message>
    <message>
        <source>Jump After:</source>
        <translation>Μετάβαση μετά από:</translation>
    </message>
    <message>
        <source>Lock Screen Delay Time:</source>
        <translation>Χρόνος καθυστέρησης κλειδώματος οθόνης:</translation>
    </message>
    <message>
        <source>LCD-High-Limit:</source>
        <translation>Άνω όριο LCD:</translation>
    </message>
    <message>
        <source>LCD-Low-Limit:</source>
        <translation>Κάτω όριο LCD:</translation>
    </message>
    <message>
        <source>Button-High-Limit:</source>
        <translation>Άνω όριο πλήκτρων:</translation>
    </message>
    <message>
        <source>Button-Low-Limit:</source>
        <translation>Κάτω όριο πλήκτρων:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation>Χρόνος εμφάνισης</translation>
    </message>
    <message>
        <source>IR Emitter Type</source>
        <translation>Τύπος πομπού IR</translation>
    </message>
    <message>
        <source>Old Method</source>
        <translation>Παλιά μέθοδος</translation>
    </message>
    <message>
        <source>Auto IR Method</source>
        <translation>Μέθοδος αυτόματου IR</translation>
    </message>
    <message>
        <source>Pages Setting</source>
        <translation>Ρύθμιση σελίδων</translation>
    </message>
    <message>
        <source>Lock Pages</source>
        <translation>Κλείδωμα σελίδων</translation>
    </message>
    <message>
        <source>Pages Show</source>
        <translation>Εμφάνιση σελίδων</translation>
    </message>
</context>
<context>
    <name>HomepageListPage</name>
    <message>
        <source>BMS Information</source>
        <translation>Πληροφορίες BMS</translation>
    </message>
    <message>
        <source>Health Sensor Information</source>
        <translation>Πληροφορίες αισθητήρα υγείας</translation>
    </message>
    <message>
        <source>Light Information</source>
        <translation>Πληροφορίες φωτισμού</translation>
    </message>
    <message>
        <source>Moods Information</source>
        <translation>Πληροφορίες ατμοσφαιρών</translation>
    </message>
    <message>
        <source>Water Manager Information</source>
        <translation>Πληροφορίες διαχείρισης νερού</translation>
    </message>
    <message>
        <source>Beyond the limit!</source>
        <translation>Υπέρβαση ορίου!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
    <message>
        <source>Equipment Information</source>
        <translation>Πληροφορίες εξοπλισμού</translation>
    </message>
    <message>
        <source>Sensor Information</source>
        <translation>Πληροφορίες αισθητήρων</translation>
    </message>
    <message>
        <source>AC Information</source>
        <translation>Πληροφορίες κλιματιστικών</translation>
    </message>
    <message>
        <source>Floor Heat Information</source>
        <translation>Πληροφορίες ενδοδαπέδιας θέρμανσης</translation>
    </message>
    <message>
        <source>Appliance Information</source>
        <translation>Πληροφορίες συσκευών</translation>
    </message>
    <message>
        <source>Motor Information</source>
        <translation>Πληροφορίες μοτέρ</translation>
    </message>
    <message>
        <source>This entry is no longer here!</source>
        <translation>Αυτή η καταχώριση δεν υπάρχει πια!</translation>
    </message>
</context>
<context>
    <name>HttpServer</name>
    <message>
        <source>no clientSocket connect</source>
        <translation>δεν υπάρχει συνδεδεμένη υποδοχή πελάτη</translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation>Μη έγκυρα δεδομένα.</translation>
    </message>
    <message>
        <source>Upload too large.</source>
        <translation>Η αποστολή είναι πολύ μεγάλη.</translation>
    </message>
    <message>
        <source>Failed to save the received file.</source>
        <translation>Αποτυχία αποθήκευσης του ληφθέντος αρχείου.</translation>
    </message>
    <message>
        <source>Upload timed out.</source>
        <translation>Λήξη χρόνου αποστολής.</translation>
    </message>
    <message>
        <source>Upload incomplete.</source>
        <translation>Ελλιπής αποστολή.</translation>
    </message>
</context>
<context>
    <name>IPPortCBUSDlg</name>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>C-BUS</source>
        <translation>C-BUS</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>The number of command can not be more than 255!</source>
        <translation>Ο αριθμός εντολών δεν μπορεί να υπερβαίνει τις 255!</translation>
    </message>
    <message>
        <source>No commands,please add command in the first!</source>
        <translation>Δεν υπάρχουν εντολές,προσθέστε πρώτα εντολή!</translation>
    </message>
    <message>
        <source>Please select the command you want to edit!</source>
        <translation>Επιλέξτε την εντολή που θέλετε να επεξεργαστείτε!</translation>
    </message>
    <message>
        <source>Select up to one item!</source>
        <translation>Επιλέξτε έως ένα στοιχείο!</translation>
    </message>
    <message>
        <source>Please select the command you want to delete!</source>
        <translation>Επιλέξτε την εντολή που θέλετε να διαγράψετε!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>You try to delete all commands,are you sure to continue?</source>
        <translation>Πρόκειται να διαγράψετε όλες τις εντολές,είστε βέβαιοι ότι θέλετε να συνεχίσετε;</translation>
    </message>
</context>
<context>
    <name>IPPortCommentDlg</name>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
</context>
<context>
    <name>IPPortEnergyMeterParameterDlg</name>
    <message>
        <source>Energy Meter Parameters</source>
        <translation>Παράμετροι μετρητή ενέργειας</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Επιλογή συσκευών</translation>
    </message>
    <message>
        <source>Energy Meter 1</source>
        <translation>Μετρητής ενέργειας 1</translation>
    </message>
    <message>
        <source>Energy Meter 2</source>
        <translation>Μετρητής ενέργειας 2</translation>
    </message>
    <message>
        <source>Energy Meter CH NO:</source>
        <translation>Αρ. καναλιού μετρητή ενέργειας:</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation>Ημερομηνία και ώρα μονάδας λογικής</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ώρα:</translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation>(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation>Λήψη ώρας υπολογιστή</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>System Type And Blackit Time</source>
        <translation>Τύπος συστήματος και χρόνος οπισθοφωτισμού</translation>
    </message>
    <message>
        <source>(minutes)</source>
        <translation>(λεπτά)</translation>
    </message>
    <message>
        <source>(0 is always on,121 is always off)</source>
        <translation>(0 σημαίνει πάντα αναμμένο,121 πάντα σβηστό)</translation>
    </message>
    <message>
        <source>System Type:</source>
        <translation>Τύπος συστήματος:</translation>
    </message>
    <message>
        <source>Black Light Time:</source>
        <translation>Χρόνος οπισθοφωτισμού:</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Κατανάλωση ενέργειας</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Τιμολόγιο</translation>
    </message>
    <message>
        <source>Please select system type!</source>
        <translation>Επιλέξτε τύπο συστήματος!</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>%04d-%02d Energy Consumption (Total:%.2f KWH)</source>
        <translation>%04d-%02d Κατανάλωση ενέργειας (Σύνολο:%.2f KWH)</translation>
    </message>
</context>
<context>
    <name>IPPortRSCommandDlg</name>
    <message>
        <source>Synchronously Modify First Character String</source>
        <translation>Σύγχρονη τροποποίηση πρώτης συμβολοσειράς χαρακτήρων</translation>
    </message>
</context>
<context>
    <name>IPPortSBUSCommandDlg</name>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
</context>
<context>
    <name>IPPortSBUSRSCommandDlg</name>
    <message>
        <source>Synchronously Modify Time</source>
        <translation>Σύγχρονη τροποποίηση χρόνου</translation>
    </message>
</context>
<context>
    <name>IRCodeListPage</name>
    <message>
        <source>Select a COM Port</source>
        <translation>Επιλέξτε θύρα COM</translation>
    </message>
    <message>
        <source>Select Code</source>
        <translation>Επιλογή κωδικού</translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation>Επιλογή συσκευής:</translation>
    </message>
    <message>
        <source>Select Code:</source>
        <translation>Επιλογή κωδικού:</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Ρύθμιση συσκευών</translation>
    </message>
    <message>
        <source>Delete Code</source>
        <translation>Διαγραφή κωδικού</translation>
    </message>
    <message>
        <source>Edit Code Comment</source>
        <translation>Επεξεργασία σχολίου κωδικού</translation>
    </message>
    <message>
        <source>Current Code In The Current Device</source>
        <translation>Τρέχων κωδικός στην τρέχουσα συσκευή</translation>
    </message>
    <message>
        <source>Test Code</source>
        <translation>Δοκιμή κωδικού</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Επιλέξτε συσκευή!</translation>
    </message>
    <message>
        <source>Please select code!</source>
        <translation>Επιλέξτε κωδικό!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Are you sure to delete current code?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τον τρέχοντα κωδικό;</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>IREmitterAutoDlg</name>
    <message>
        <source>Auto IR Code</source>
        <translation>Αυτόματος κωδικός IR</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Μετάβαση</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Ακολουθία:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Σημείωση:</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Μάρκα:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Θέση:</translation>
    </message>
    <message>
        <source>Auto Send IR Code</source>
        <translation>Αυτόματη αποστολή κωδικού IR</translation>
    </message>
    <message>
        <source>Save IR Code</source>
        <translation>Αποθήκευση κωδικού IR</translation>
    </message>
    <message>
        <source>Previous IR Code</source>
        <translation>Προηγούμενος κωδικός IR</translation>
    </message>
    <message>
        <source>Next IR Code</source>
        <translation>Επόμενος κωδικός IR</translation>
    </message>
    <message>
        <source>Test IR Code</source>
        <translation>Δοκιμή κωδικού IR</translation>
    </message>
    <message>
        <source>Check if volume decrease.</source>
        <translation>Ελέγξτε αν μειώθηκε η ένταση ήχου.</translation>
    </message>
    <message>
        <source>Check if volume increase.</source>
        <translation>Ελέγξτε αν αυξήθηκε η ένταση ήχου.</translation>
    </message>
    <message>
        <source>Check if DVD turned on.</source>
        <translation>Ελέγξτε αν ενεργοποιήθηκε το DVD.</translation>
    </message>
    <message>
        <source>Check if PJT turned off.</source>
        <translation>Ελέγξτε αν απενεργοποιήθηκε ο προβολέας.</translation>
    </message>
    <message>
        <source>Check if AC turned on.</source>
        <translation>Ελέγξτε αν ενεργοποιήθηκε το κλιματιστικό.</translation>
    </message>
    <message>
        <source>Invalid sequence no,please input again!</source>
        <translation>Μη έγκυρος αρ. ακολουθίας,εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Failed To Send IR Code!</source>
        <translation>Αποτυχία αποστολής κωδικού IR!</translation>
    </message>
    <message>
        <source>Failed To Save IR Code!</source>
        <translation>Αποτυχία αποθήκευσης κωδικού IR!</translation>
    </message>
</context>
<context>
    <name>IREmitterCodeCommentDlg</name>
    <message>
        <source>Current Device:</source>
        <translation>Τρέχουσα συσκευή:</translation>
    </message>
    <message>
        <source>Code Comment:</source>
        <translation>Σχόλιο κωδικού:</translation>
    </message>
    <message>
        <source>Code Comment</source>
        <translation>Σχόλιο κωδικού</translation>
    </message>
    <message>
        <source>Code comment can not be empty!</source>
        <translation>Το σχόλιο κωδικού δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>The code comment has existed!</source>
        <translation>Το σχόλιο κωδικού υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>IREmitterCommentDlg</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Current IR NO:</source>
        <translation>Τρέχων αρ. IR:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
</context>
<context>
    <name>IREmitterDataBackupDlg</name>
    <message>
        <source>Data Backup</source>
        <translation>Αντίγραφο ασφαλείας δεδομένων</translation>
    </message>
    <message>
        <source>Data Backup Of IR Learner</source>
        <translation>Αντίγραφο ασφαλείας δεδομένων του εκμαθητή IR</translation>
    </message>
    <message>
        <source>Save As File Path:</source>
        <translation>Διαδρομή αποθήκευσης αρχείου:</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Backup Files(*.dat)</source>
        <translation>Αρχεία αντιγράφων ασφαλείας(*.dat)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>IREmitterDataRestoreDlg</name>
    <message>
        <source>Data Restore</source>
        <translation>Επαναφορά δεδομένων</translation>
    </message>
    <message>
        <source>Data Restore Of IR Learner</source>
        <translation>Επαναφορά δεδομένων του εκμαθητή IR</translation>
    </message>
    <message>
        <source>Select File Path:</source>
        <translation>Επιλογή διαδρομής αρχείου:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Περιήγηση</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Restore Files(*.dat)</source>
        <translation>Αρχεία επαναφοράς(*.dat)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>These lines of the file cannot be read: %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση αυτών των γραμμών του αρχείου: %1</translation>
    </message>
</context>
<context>
    <name>IREmitterDeviceSetupDlg</name>
    <message>
        <source>Device Setup</source>
        <translation>Ρύθμιση συσκευών</translation>
    </message>
    <message>
        <source>Devlice List</source>
        <translation>Λίστα συσκευών</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Ρύθμιση</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>The comment has existed!</source>
        <translation>Το σχόλιο υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Please select item you want to modify!</source>
        <translation>Επιλέξτε το στοιχείο που θέλετε να τροποποιήσετε!</translation>
    </message>
    <message>
        <source>Please select item you want to delete!</source>
        <translation>Επιλέξτε το στοιχείο που θέλετε να διαγράψετε!</translation>
    </message>
</context>
<context>
    <name>IREmitterMainPlatform</name>
    <message>
        <source>IR Learner</source>
        <translation>Εκμαθητής IR</translation>
    </message>
    <message>
        <source>Infrared Tried Code</source>
        <translation>Δοκιμασμένος κωδικός υπερύθρων</translation>
    </message>
    <message>
        <source>Data Backup And Restore</source>
        <translation>Αντίγραφο ασφαλείας και επαναφορά δεδομένων</translation>
    </message>
</context>
<context>
    <name>IREmitterPage1</name>
    <message>
        <source>Status Of Learning Code</source>
        <translation>Κατάσταση εκμάθησης κωδικού</translation>
    </message>
    <message>
        <source>Ready For Getting Data</source>
        <translation>Έτοιμο για λήψη δεδομένων</translation>
    </message>
    <message>
        <source>Try The Button</source>
        <translation>Δοκιμή του πλήκτρου</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Step 1 Select a COM Port</source>
        <translation>Βήμα 1 Επιλέξτε θύρα COM</translation>
    </message>
    <message>
        <source>Step 2 Ready For Learning The Code</source>
        <translation>Βήμα 2 Έτοιμο για εκμάθηση του κωδικού</translation>
    </message>
    <message>
        <source>Ready For Learning The Code</source>
        <translation>Έτοιμο για εκμάθηση του κωδικού</translation>
    </message>
    <message>
        <source>Step 3 Learning The Code</source>
        <translation>Βήμα 3 Εκμάθηση του κωδικού</translation>
    </message>
    <message>
        <source>Clear/Stop</source>
        <translation>Εκκαθάριση/Διακοπή</translation>
    </message>
    <message>
        <source>Step 4 Test Learning Result</source>
        <translation>Βήμα 4 Δοκιμή αποτελέσματος εκμάθησης</translation>
    </message>
    <message>
        <source>Step 5 Upload The Learning Code To The Database</source>
        <translation>Βήμα 5 Αποστολή του κωδικού εκμάθησης στη βάση δεδομένων</translation>
    </message>
    <message>
        <source>Device Setup...</source>
        <translation>Ρύθμιση συσκευών...</translation>
    </message>
    <message>
        <source>Upload To The Database</source>
        <translation>Αποστολή στη βάση δεδομένων</translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation>Επιλογή συσκευής:</translation>
    </message>
    <message>
        <source>Comment Of Current:</source>
        <translation>Σχόλιο τρέχοντος:</translation>
    </message>
    <message>
        <source>Please Learn IR Code!</source>
        <translation>Κάντε εκμάθηση κωδικού IR!</translation>
    </message>
    <message>
        <source>Failed To Try The Button!</source>
        <translation>Αποτυχία δοκιμής του πλήκτρου!</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Επιλέξτε συσκευή!</translation>
    </message>
    <message>
        <source>Comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>The comment has existed,do you want to cover it?</source>
        <translation>Το σχόλιο υπάρχει ήδη,θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Failed To Ready For Learning The Code!</source>
        <translation>Αποτυχία προετοιμασίας για εκμάθηση του κωδικού!</translation>
    </message>
</context>
<context>
    <name>IREmitterPage2</name>
    <message>
        <source>Code context can not be empty!</source>
        <translation>Το περιεχόμενο κωδικού δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Failed To Test The Code!</source>
        <translation>Αποτυχία δοκιμής του κωδικού!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>IREmitterPage3</name>
    <message>
        <source>Data Backup</source>
        <translation>Αντίγραφο ασφαλείας δεδομένων</translation>
    </message>
    <message>
        <source>Data Restore</source>
        <translation>Επαναφορά δεδομένων</translation>
    </message>
</context>
<context>
    <name>IREmitterPageBase</name>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Input IR NO From:</source>
        <translation>Εισαγωγή αρ. IR από:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>IR Information</source>
        <translation>Πληροφορίες IR</translation>
    </message>
    <message>
        <source>IR NO.</source>
        <translation>Αρ. IR</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Current IR Information</source>
        <translation>Πληροφορίες τρέχοντος IR</translation>
    </message>
    <message>
        <source>Current IR NO:</source>
        <translation>Τρέχων αρ. IR:</translation>
    </message>
    <message>
        <source>Total QTY For Enable IR:</source>
        <translation>Συνολικό πλήθος ενεργών IR:</translation>
    </message>
    <message>
        <source>Total QTY For Disable IR:</source>
        <translation>Συνολικό πλήθος ανενεργών IR:</translation>
    </message>
    <message>
        <source>Current Free Space:</source>
        <translation>Τρέχων ελεύθερος χώρος:</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Ελεύθερος χώρος</translation>
    </message>
    <message>
        <source>Delete Current IR</source>
        <translation>Διαγραφή τρέχοντος IR</translation>
    </message>
    <message>
        <source>Delete All IR</source>
        <translation>Διαγραφή όλων των IR</translation>
    </message>
    <message>
        <source>Upload Code To Current IR NO</source>
        <translation>Αποστολή κωδικού στον τρέχοντα αρ. IR</translation>
    </message>
    <message>
        <source>Learn IR</source>
        <translation>Εκμάθηση IR</translation>
    </message>
    <message>
        <source>Upload Code</source>
        <translation>Αποστολή κωδικού</translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation>Επιλογή συσκευής:</translation>
    </message>
    <message>
        <source>Select Code:</source>
        <translation>Επιλογή κωδικού:</translation>
    </message>
    <message>
        <source>Send IR Now</source>
        <translation>Άμεση αποστολή IR</translation>
    </message>
    <message>
        <source>Test IR Code You Have Download</source>
        <translation>Δοκιμή του κωδικού IR που κατεβάσατε</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Please select code!</source>
        <translation>Επιλέξτε κωδικό!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>The ir is disable,can not be deleted!</source>
        <translation>Το IR είναι απενεργοποιημένο,δεν μπορεί να διαγραφεί!</translation>
    </message>
    <message>
        <source>Are you sure to delete the ir code?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε τον κωδικό IR;</translation>
    </message>
    <message>
        <source>Are you sure to delete all ir code?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε όλους τους κωδικούς IR;</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Επιλέξτε συσκευή!</translation>
    </message>
    <message>
        <source>The status of current button is not available!</source>
        <translation>Η κατάσταση του τρέχοντος πλήκτρου δεν είναι διαθέσιμη!</translation>
    </message>
    <message>
        <source>The status of current button is not available,so the comment can not be modified!</source>
        <translation>Η κατάσταση του τρέχοντος πλήκτρου δεν είναι διαθέσιμη,οπότε το σχόλιο δεν μπορεί να τροποποιηθεί!</translation>
    </message>
</context>
<context>
    <name>IREmitterTemplate1</name>
    <message>
        <source>AC Target</source>
        <translation>Προορισμός κλιματιστικού</translation>
    </message>
    <message>
        <source>Auto IR Code</source>
        <translation>Αυτόματος κωδικός IR</translation>
    </message>
    <message>
        <source>Patch A</source>
        <translation>Αντιστοίχιση A</translation>
    </message>
    <message>
        <source>Patch B</source>
        <translation>Αντιστοίχιση B</translation>
    </message>
</context>
<context>
    <name>IconSelectDlg</name>
    <message>
        <source>Icon Select</source>
        <translation>Επιλογή εικονιδίου</translation>
    </message>
</context>
<context>
    <name>ImageGalleryDlg</name>
    <message>
        <source>Gallery</source>
        <translation>Συλλογή</translation>
    </message>
    <message>
        <source>:/myImages/gif/icon_collect/000.gif</source>
        <translation>:/myImages/gif/icon_collect/000.gif</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Περιήγηση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>gif</source>
        <translation>gif</translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.png *.gif *.jpg)</source>
        <translation>Αρχεία εικόνων(*.bmp *.png *.gif *.jpg)</translation>
    </message>
    <message>
        <source>Pixel of image must be %1X%2 in the lighting icon mode!</source>
        <translation>Τα pixel της εικόνας πρέπει να είναι %1X%2 στη λειτουργία εικονιδίου φωτισμού!</translation>
    </message>
</context>
<context>
    <name>ImageSettingPage</name>
    <message>
        <source>Image Setting(Pixel:48 X 48)</source>
        <translation>Ρύθμιση εικόνας(Pixel:48 X 48)</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Τύπος εικόνας</translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation>Ρύθμιση εικόνας</translation>
    </message>
    <message>
        <source>Lighting1</source>
        <translation>Φωτισμός1</translation>
    </message>
    <message>
        <source>Lighting2</source>
        <translation>Φωτισμός2</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Ατμόσφαιρες</translation>
    </message>
    <message>
        <source>Lighting Icon(Pixel:64 X 64)</source>
        <translation>Εικονίδιο φωτισμού(Pixel:64 X 64)</translation>
    </message>
    <message>
        <source>Comment Picture(Pixel:192 X 64)</source>
        <translation>Εικόνα σχολίου(Pixel:192 X 64)</translation>
    </message>
    <message>
        <source>Lighting Icon(Pixel:75 X 75)</source>
        <translation>Εικονίδιο φωτισμού(Pixel:75 X 75)</translation>
    </message>
    <message>
        <source>Comment Picture(Pixel:160 X 40)</source>
        <translation>Εικόνα σχολίου(Pixel:160 X 40)</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
    <message>
        <source>This entry was changed elsewhere since it was opened: nothing was saved.</source>
        <translation>Αυτή η καταχώριση άλλαξε αλλού αφότου άνοιξε: δεν αποθηκεύτηκε τίποτα.</translation>
    </message>
</context>
<context>
    <name>InstantaneousRainfallItem</name>
    <message>
        <source>The instantaneous rainFall has been changed!</source>
        <translation>Η στιγμιαία βροχόπτωση άλλαξε!</translation>
    </message>
    <message>
        <source>Instantaneous Rainfall</source>
        <translation>Στιγμιαία βροχόπτωση</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Χρόνος:</translation>
    </message>
</context>
<context>
    <name>IrLearnerPort</name>
    <message>
        <source>Rescan</source>
        <translation>Νέα σάρωση</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>Θύρα COM:</translation>
    </message>
    <message>
        <source>Please select COM port!</source>
        <translation>Επιλέξτε θύρα COM!</translation>
    </message>
    <message>
        <source>Failed to init COM port!</source>
        <translation>Αποτυχία αρχικοποίησης θύρας COM!</translation>
    </message>
</context>
<context>
    <name>IrLibraryFileDlg</name>
    <message>
        <source>Devlice List</source>
        <translation>Λίστα συσκευών</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>IrReadyCodeProject</name>
    <message>
        <source>The %1 of %2-%3</source>
        <translation>Η συσκευή %1 της %2-%3</translation>
    </message>
    <message>
        <source>The remote control of %1</source>
        <translation>Το τηλεχειριστήριο της %1</translation>
    </message>
</context>
<context>
    <name>JoinWindowBlock</name>
    <message>
        <source>Open Join Window</source>
        <translation>Άνοιγμα παραθύρου σύνδεσης</translation>
    </message>
    <message>
        <source>Close Join Window</source>
        <translation>Κλείσιμο παραθύρου σύνδεσης</translation>
    </message>
</context>
<context>
    <name>KeyPage</name>
    <message>
        <source>Key</source>
        <translation>Πλήκτρο</translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation>Αρ. πλήκτρου</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Διακόπτης</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Διπλό πάτημα</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Current Key NO:</source>
        <translation>Τρέχων αρ. πλήκτρου:</translation>
    </message>
    <message>
        <source>Current Mode:</source>
        <translation>Τρέχουσα λειτουργία:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Input Command NO From:</source>
        <translation>Εισαγωγή αρ. εντολής από:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Commands Of Current Key</source>
        <translation>Εντολές τρέχοντος πλήκτρου</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID υποδ.</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID συσκ.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Παρ.1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Παρ.2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Παρ.3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Παρ.4</translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation>Ρύθμιση πλήκτρου</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>Mode Linking</source>
        <translation>Σύνδεση λειτουργιών</translation>
    </message>
    <message>
        <source>Dimming And LED</source>
        <translation>Ρύθμιση έντασης και LED</translation>
    </message>
    <message>
        <source>IR And Others</source>
        <translation>IR και άλλα</translation>
    </message>
    <message>
        <source>Invalid Mode,Please modify the mode!</source>
        <translation>Μη έγκυρη λειτουργία,Τροποποιήστε τη λειτουργία!</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Ανανέωση(Εκκαθάριση δεδομένων προσωρινής μνήμης,Εκ νέου ανάγνωση δεδομένων από τη συσκευή)</translation>
    </message>
    <message>
        <source>&amp;Copy Current Button Config</source>
        <translation>Αντι&amp;γραφή ρυθμίσεων τρέχοντος πλήκτρου</translation>
    </message>
    <message>
        <source>&amp;Paste Button Config</source>
        <translation>&amp;Επικόλληση ρυθμίσεων πλήκτρου</translation>
    </message>
    <message>
        <source>Please select the item you want to copy!</source>
        <translation>Επιλέξτε το στοιχείο που θέλετε να αντιγράψετε!</translation>
    </message>
    <message>
        <source>Object button should be different from source button!</source>
        <translation>Το πλήκτρο προορισμού πρέπει να διαφέρει από το πλήκτρο προέλευσης!</translation>
    </message>
    <message>
        <source>Paste button will change current button config.are you sure you like to paste and replace?(copied button %1, Pasted button %2, start function no.%3,end function no.%4)</source>
        <translation>Η επικόλληση θα αλλάξει τις ρυθμίσεις του τρέχοντος πλήκτρου.είστε βέβαιοι ότι θέλετε να επικολλήσετε και να αντικαταστήσετε;(αντιγραμμένο πλήκτρο %1, πλήκτρο επικόλλησης %2, αρχικός αρ. λειτουργίας %3,τελικός αρ. λειτουργίας %4)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>KezCurtainDlg</name>
    <message>
        <source>Curtain</source>
        <translation>Κουρτίνα</translation>
    </message>
    <message>
        <source>Curtain NO:</source>
        <translation>Αρ. κουρτίνας:</translation>
    </message>
    <message>
        <source>The curtain no has existed,please input new value!</source>
        <translation>Ο αρ. κουρτίνας υπάρχει ήδη,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Curtain Mode</source>
        <translation>Λειτουργία κουρτίνας</translation>
    </message>
    <message>
        <source>RunMode:</source>
        <translation>Τρόπος κίνησης:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικός</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Αντίστροφος</translation>
    </message>
    <message>
        <source>CalibrateMode:</source>
        <translation>Τρόπος βαθμονόμησης:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <source>WorkMode:</source>
        <translation>Τρόπος λειτουργίας:</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>LEDMode:</source>
        <translation>Τρόπος LED:</translation>
    </message>
    <message>
        <source>No display</source>
        <translation>Χωρίς ένδειξη</translation>
    </message>
    <message>
        <source>Display according to the status</source>
        <translation>Ένδειξη ανάλογα με την κατάσταση</translation>
    </message>
    <message>
        <source>Curtain Level</source>
        <translation>Θέση κουρτίνας</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>κουρτίνα</translation>
    </message>
</context>
<context>
    <name>KezEnvironmentDlg</name>
    <message>
        <source>Environment Device</source>
        <translation>Συσκευή περιβάλλοντος</translation>
    </message>
    <message>
        <source>Environment NO:</source>
        <translation>Αρ. περιβάλλοντος:</translation>
    </message>
    <message>
        <source>The environment no has existed,please input new value!</source>
        <translation>Ο αρ. περιβάλλοντος υπάρχει ήδη,εισαγάγετε νέα τιμή!</translation>
    </message>
</context>
<context>
    <name>KezMessageBox</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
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
        <translation>&amp;Έργο</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Διεύθυνση</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Δίκτυο</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>&amp;Backup&amp;&amp;Restore</source>
        <translation>&amp;Αντίγραφο ασφαλείας &amp;&amp; επαναφορά</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Αναβάθμιση</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Εξαγωγή</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Γραμματοσειρά</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Γ&amp;λώσσα</translation>
    </message>
    <message>
        <source>&amp;Dododazuv</source>
        <translation>&amp;Dododazuv</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Πληροφορίες</translation>
    </message>
    <message>
        <source>:/myImages/icons/search.ico</source>
        <translation>:/myImages/icons/search.ico</translation>
    </message>
    <message>
        <source>&amp;Search Device</source>
        <translation>&amp;Αναζήτηση συσκευών</translation>
    </message>
    <message>
        <source>:/myImages/icons/cancel.ico</source>
        <translation>:/myImages/icons/cancel.ico</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices</source>
        <translation>Διαγραφή &amp;επιλεγμένων συσκευών</translation>
    </message>
    <message>
        <source>Total Devices: 0</source>
        <translation>Σύνολο συσκευών: 0</translation>
    </message>
    <message>
        <source>Current IP: 127.0.0.1</source>
        <translation>Τρέχουσα IP: 127.0.0.1</translation>
    </message>
    <message>
        <source>Best Viewed At 1920*1080 Resolution</source>
        <translation>Βέλτιστη προβολή σε ανάλυση 1920*1080</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Current IP</source>
        <translation>Τρέχουσα IP</translation>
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
        <translation>Δεν υπάρχουν συσκευές!</translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Excel Files(*.xlsx *.xls)</source>
        <translation>Αρχεία Excel(*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Need to restart,are you sure?</source>
        <translation>Απαιτείται επανεκκίνηση,είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>No devices to be deleted!</source>
        <translation>Δεν υπάρχουν συσκευές προς διαγραφή!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>You try to delete all devices,are you sure?</source>
        <translation>Πρόκειται να διαγράψετε όλες τις συσκευές,είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>Total Devices: %1</source>
        <translation>Σύνολο συσκευών: %1</translation>
    </message>
    <message>
        <source>Please select devices firstly!</source>
        <translation>Επιλέξτε πρώτα συσκευές!</translation>
    </message>
    <message>
        <source>You try to delete the selected devices,are you sure?</source>
        <translation>Πρόκειται να διαγράψετε τις επιλεγμένες συσκευές,είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>Please operate the device one by one!</source>
        <translation>Χειριστείτε τις συσκευές μία προς μία!</translation>
    </message>
    <message>
        <source>Format To Factory Settings (Time Out)!</source>
        <translation>Επαναφορά εργοστασιακών ρυθμίσεων (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation>Επανεκκίνηση συσκευής (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Failed To Format To Factory Settings!</source>
        <translation>Αποτυχία επαναφοράς εργοστασιακών ρυθμίσεων!</translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation>Αποτυχία επανεκκίνησης συσκευής!</translation>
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
        <translation>Σύνολο συσκευών</translation>
    </message>
    <message>
        <source>:/myImages/jpg/model/</source>
        <translation>:/myImages/jpg/model/</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <source>Kez Configuration Software(New Project)</source>
        <translation>Λογισμικό ρυθμίσεων Kez(Νέο έργο)</translation>
    </message>
    <message>
        <source>Failed to save the current project!</source>
        <translation>Αποτυχία αποθήκευσης του τρέχοντος έργου!</translation>
    </message>
    <message>
        <source>The current project will be closed,a new project will be created,do you want to save your changes to current project?</source>
        <translation>Το τρέχον έργο θα κλείσει,θα δημιουργηθεί νέο έργο,θέλετε να αποθηκεύσετε τις αλλαγές στο τρέχον έργο;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>DB3(*.db3)</source>
        <translation>DB3(*.db3)</translation>
    </message>
    <message>
        <source>The project file is invalid!</source>
        <translation>Το αρχείο έργου δεν είναι έγκυρο!</translation>
    </message>
    <message>
        <source>Failed to save the project!</source>
        <translation>Αποτυχία αποθήκευσης του έργου!</translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation>Το όνομα έργου δεν είναι έγκυρο!</translation>
    </message>
    <message>
        <source>The project name has been used,do you want to replace it?</source>
        <translation>Το όνομα έργου χρησιμοποιείται ήδη,θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>Failed to open the project!</source>
        <translation>Αποτυχία ανοίγματος του έργου!</translation>
    </message>
    <message>
        <source>&amp;Project Config</source>
        <translation>&amp;Ρύθμιση έργου</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Νέο έργο</translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation>&amp;Άνοιγμα έργου</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Αποθήκευση έργου</translation>
    </message>
    <message>
        <source>&amp;Save Project As</source>
        <translation>Αποθήκευση έργου &amp;ως</translation>
    </message>
    <message>
        <source>&amp;Close Project</source>
        <translation>&amp;Κλείσιμο έργου</translation>
    </message>
    <message>
        <source>&amp;Software Subnet...</source>
        <translation>&amp;Υποδίκτυο λογισμικού...</translation>
    </message>
    <message>
        <source>&amp;Manage Device Address</source>
        <translation>&amp;Διαχείριση διευθύνσεων συσκευών</translation>
    </message>
    <message>
        <source>&amp;Delete All</source>
        <translation>Διαγραφή ό&amp;λων</translation>
    </message>
    <message>
        <source>&amp;Device Backup</source>
        <translation>&amp;Αντίγραφο ασφαλείας συσκευής</translation>
    </message>
    <message>
        <source>&amp;Device Restore</source>
        <translation>&amp;Επαναφορά συσκευής</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Προεπιλογή</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>Π&amp;ροσαρμογή</translation>
    </message>
    <message>
        <source>&amp;Command Test For Dododazuv</source>
        <translation>&amp;Δοκιμή εντολών για Dododazuv</translation>
    </message>
    <message>
        <source>&amp;About Kez Configuration Software</source>
        <translation>&amp;Πληροφορίες για το λογισμικό ρύθμισης Kez</translation>
    </message>
    <message>
        <source>&amp;Export Excel</source>
        <translation>Εξαγωγή σε &amp;Excel</translation>
    </message>
    <message>
        <source>The current project will be closed,do you want to save your changes to current project?</source>
        <translation>Το τρέχον έργο θα κλείσει,θέλετε να αποθηκεύσετε τις αλλαγές στο τρέχον έργο;</translation>
    </message>
    <message>
        <source>The project is being changed: open the device window once it has!</source>
        <translation>Το έργο αλλάζει: ανοίξτε το παράθυρο της συσκευής μόλις ολοκληρωθεί!</translation>
    </message>
    <message>
        <source>Waiting for the device windows&apos; saves to end!</source>
        <translation>Αναμονή για την ολοκλήρωση των αποθηκεύσεων των παραθύρων συσκευών!</translation>
    </message>
    <message>
        <source>The window of %1 stays open after its save failed: close it, then try again!</source>
        <translation>Το παράθυρο της %1 μένει ανοιχτό επειδή η αποθήκευσή του απέτυχε: κλείστε το και δοκιμάστε ξανά!</translation>
    </message>
</context>
<context>
    <name>KezSceneSwitchDlg</name>
    <message>
        <source>Scene Switch Device</source>
        <translation>Συσκευή διακόπτη σκηνών</translation>
    </message>
    <message>
        <source>Key NO:</source>
        <translation>Αρ. πλήκτρου:</translation>
    </message>
    <message>
        <source>The key no has existed,please input new value!</source>
        <translation>Ο αρ. πλήκτρου υπάρχει ήδη,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>On/Off Status Reverse</source>
        <translation>Αντιστροφή κατάστασης On/Off</translation>
    </message>
</context>
<context>
    <name>KezSecurityAlarmDlg</name>
    <message>
        <source>Siren</source>
        <translation>Σειρήνα</translation>
    </message>
    <message>
        <source>Audible And Visual Alarms</source>
        <translation>Ηχητικοί και οπτικοί συναγερμοί</translation>
    </message>
    <message>
        <source>Flasher:</source>
        <translation>Φάρος:</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Διακοπή δοκιμής</translation>
    </message>
    <message>
        <source>Burglar Test</source>
        <translation>Δοκιμή διάρρηξης</translation>
    </message>
    <message>
        <source>Fire Test</source>
        <translation>Δοκιμή πυρκαγιάς</translation>
    </message>
    <message>
        <source>Emergency Test</source>
        <translation>Δοκιμή έκτακτης ανάγκης</translation>
    </message>
    <message>
        <source>Arming Test</source>
        <translation>Δοκιμή όπλισης</translation>
    </message>
    <message>
        <source>Disarming Test</source>
        <translation>Δοκιμή αφόπλισης</translation>
    </message>
</context>
<context>
    <name>KezSecurityDlg</name>
    <message>
        <source>Security Device</source>
        <translation>Συσκευή ασφαλείας</translation>
    </message>
</context>
<context>
    <name>KezSecurityLockDlg</name>
    <message>
        <source>Read the basic state</source>
        <translation>Ανάγνωση βασικής κατάστασης</translation>
    </message>
    <message>
        <source>Read the log</source>
        <translation>Ανάγνωση αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Remote unlocking</source>
        <translation>Απομακρυσμένο ξεκλείδωμα</translation>
    </message>
    <message>
        <source>Set the language</source>
        <translation>Ορισμός γλώσσας</translation>
    </message>
    <message>
        <source>Set the autoRelockTime</source>
        <translation>Ορισμός χρόνου αυτόματου επανακλειδώματος</translation>
    </message>
    <message>
        <source>Set the volume</source>
        <translation>Ορισμός έντασης ήχου</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>(The password can be empty,but it depends on the specific lock.)</source>
        <translation>(Ο κωδικός πρόσβασης μπορεί να είναι κενός,αλλά αυτό εξαρτάται από τη συγκεκριμένη κλειδαριά.)</translation>
    </message>
    <message>
        <source>LogIndex</source>
        <translation>Δείκτης καταγραφής</translation>
    </message>
    <message>
        <source>LogIndex(0~65535):</source>
        <translation>Δείκτης καταγραφής(0~65535):</translation>
    </message>
    <message>
        <source>(0~65534:returns a specific log;65535:returns all logs)</source>
        <translation>(0~65534:επιστρέφει συγκεκριμένη καταγραφή;65535:επιστρέφει όλες τις καταγραφές)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Γλώσσα:</translation>
    </message>
    <message>
        <source>AutoRelockTime</source>
        <translation>Χρόνος αυτόματου επανακλειδώματος</translation>
    </message>
    <message>
        <source>AutoRelockTime:</source>
        <translation>Χρόνος αυτόματου επανακλειδώματος:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ένταση ήχου</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Σίγαση</translation>
    </message>
    <message>
        <source>Other Volume(1~255)</source>
        <translation>Άλλη ένταση ήχου(1~255)</translation>
    </message>
    <message>
        <source>(For other volume,the value range depends on the specific lock.)</source>
        <translation>(Για άλλη ένταση ήχου,το εύρος τιμών εξαρτάται από τη συγκεκριμένη κλειδαριά.)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>The password is too long (at most %1 bytes)!</source>
        <translation>Ο κωδικός πρόσβασης είναι πολύ μεγάλος (το πολύ %1 byte)!</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>ActuatorEnabled</source>
        <translation>Ενεργοποιητής ενεργός</translation>
    </message>
    <message>
        <source>DoorState</source>
        <translation>Κατάσταση πόρτας</translation>
    </message>
    <message>
        <source>LockVersion</source>
        <translation>Έκδοση κλειδαριάς</translation>
    </message>
    <message>
        <source>SoundVolume</source>
        <translation>Ένταση ήχου</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>EventType</source>
        <translation>Τύπος συμβάντος</translation>
    </message>
    <message>
        <source>EventCode</source>
        <translation>Κωδικός συμβάντος</translation>
    </message>
    <message>
        <source>KeyType</source>
        <translation>Τύπος κλειδιού</translation>
    </message>
    <message>
        <source>KeyId</source>
        <translation>ID κλειδιού</translation>
    </message>
    <message>
        <source>please select the language you want to set!</source>
        <translation>επιλέξτε τη γλώσσα που θέλετε να ορίσετε!</translation>
    </message>
</context>
<context>
    <name>KezSecurityLockHarvaneDlg</name>
    <message>
        <source>Keep the value during execution,not sending it for now!</source>
        <translation>Διατήρηση της τιμής κατά την εκτέλεση,χωρίς αποστολή προς το παρόν!</translation>
    </message>
    <message>
        <source>Execution generally failed!</source>
        <translation>Γενική αποτυχία εκτέλεσης!</translation>
    </message>
    <message>
        <source>Target does not exist!</source>
        <translation>Ο προορισμός δεν υπάρχει!</translation>
    </message>
    <message>
        <source>Not enough space!</source>
        <translation>Δεν υπάρχει αρκετός χώρος!</translation>
    </message>
    <message>
        <source>Business parameter error!</source>
        <translation>Σφάλμα παραμέτρου λειτουργίας!</translation>
    </message>
    <message>
        <source>Waiting for execution result timed out!</source>
        <translation>Λήξη χρόνου αναμονής για το αποτέλεσμα εκτέλεσης!</translation>
    </message>
    <message>
        <source>Device is busy!</source>
        <translation>Η συσκευή είναι απασχολημένη!</translation>
    </message>
    <message>
        <source>Duplicate credentials or conflicting parameters!</source>
        <translation>Διπλότυπα διαπιστευτήρια ή αντικρουόμενες παράμετροι!</translation>
    </message>
    <message>
        <source>Read the lock state</source>
        <translation>Ανάγνωση κατάστασης κλειδαριάς</translation>
    </message>
    <message>
        <source>Remote unlocking</source>
        <translation>Απομακρυσμένο ξεκλείδωμα</translation>
    </message>
    <message>
        <source>Remote locking</source>
        <translation>Απομακρυσμένο κλείδωμα</translation>
    </message>
    <message>
        <source>Add the key</source>
        <translation>Προσθήκη κλειδιού</translation>
    </message>
    <message>
        <source>Remove the key</source>
        <translation>Αφαίρεση κλειδιού</translation>
    </message>
    <message>
        <source>Clear all keys</source>
        <translation>Εκκαθάριση όλων των κλειδιών</translation>
    </message>
    <message>
        <source>Freeze the key</source>
        <translation>Πάγωμα κλειδιού</translation>
    </message>
    <message>
        <source>Thaw the key</source>
        <translation>Αποπάγωμα κλειδιού</translation>
    </message>
    <message>
        <source>Read the battery level</source>
        <translation>Ανάγνωση επιπέδου μπαταρίας</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Κλειδί</translation>
    </message>
    <message>
        <source>KeyId</source>
        <translation>ID κλειδιού</translation>
    </message>
    <message>
        <source>KeyId:</source>
        <translation>ID κλειδιού:</translation>
    </message>
    <message>
        <source>Credential Type</source>
        <translation>Τύπος διαπιστευτηρίου</translation>
    </message>
    <message>
        <source>Permanent Password</source>
        <translation>Μόνιμος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation>Κωδικός πρόσβασης μίας χρήσης</translation>
    </message>
    <message>
        <source>Periodic Password</source>
        <translation>Περιοδικός κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>IC Card</source>
        <translation>Κάρτα IC</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Δακτυλικό αποτύπωμα</translation>
    </message>
    <message>
        <source>Credential Type:</source>
        <translation>Τύπος διαπιστευτηρίου:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>CardNO</source>
        <translation>Αρ. κάρτας</translation>
    </message>
    <message>
        <source>CardNO:</source>
        <translation>Αρ. κάρτας:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>StartTime:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>Ώρα λήξης:</translation>
    </message>
    <message>
        <source>Fingerprint entry isn&apos;t supported remotely!</source>
        <translation>Η καταχώριση δακτυλικού αποτυπώματος δεν υποστηρίζεται απομακρυσμένα!</translation>
    </message>
    <message>
        <source>Please input a valid key id(1~65534)!</source>
        <translation>Εισαγάγετε έγκυρο ID κλειδιού(1~65534)!</translation>
    </message>
    <message>
        <source>Please input a valid card no(8 characters)!</source>
        <translation>Εισαγάγετε έγκυρο αρ. κάρτας(8 χαρακτήρες)!</translation>
    </message>
    <message>
        <source>Please input a valid password(6~10 characters)!</source>
        <translation>Εισαγάγετε έγκυρο κωδικό πρόσβασης(6~10 χαρακτήρες)!</translation>
    </message>
    <message>
        <source>LockState</source>
        <translation>Κατάσταση κλειδαριάς</translation>
    </message>
    <message>
        <source>BatteryPercentage</source>
        <translation>Ποσοστό μπαταρίας</translation>
    </message>
</context>
<context>
    <name>KezSecuritySensorDlg</name>
    <message>
        <source>Security Sensor</source>
        <translation>Αισθητήρας ασφαλείας</translation>
    </message>
    <message>
        <source>Security Setting</source>
        <translation>Ρύθμιση ασφαλείας</translation>
    </message>
    <message>
        <source>Security Limit</source>
        <translation>Όριο ασφαλείας</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Χρονικό όριο:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Count Limit:</source>
        <translation>Όριο πλήθους:</translation>
    </message>
</context>
<context>
    <name>KezTemperatureAirConditionerDlg</name>
    <message>
        <source>AirConditioner</source>
        <translation>Κλιματιστικό</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>Αρ. κλιματιστικού:</translation>
    </message>
    <message>
        <source>The ac no has existed,please input new value!</source>
        <translation>Ο αρ. κλιματιστικού υπάρχει ήδη,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Temperature Type</source>
        <translation>Τύπος θερμοκρασίας</translation>
    </message>
    <message>
        <source>Temperature Type:</source>
        <translation>Τύπος θερμοκρασίας:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>AirConditioner Control</source>
        <translation>Έλεγχος κλιματιστικού</translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation>Ταχύτητα ΑΝΕΜΙΣΤΗΡΑ:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Ψύξη</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Θέρμανση</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>ΑΝΕΜΙΣΤΗΡΑΣ</translation>
    </message>
    <message>
        <source>Temperature Range</source>
        <translation>Εύρος θερμοκρασίας</translation>
    </message>
    <message>
        <source>Cool Range</source>
        <translation>Εύρος ψύξης</translation>
    </message>
    <message>
        <source>Heat Range</source>
        <translation>Εύρος θέρμανσης</translation>
    </message>
    <message>
        <source>Auto Range</source>
        <translation>Εύρος αυτόματης λειτουργίας</translation>
    </message>
    <message>
        <source>Low-Limit:</source>
        <translation>Κάτω όριο:</translation>
    </message>
    <message>
        <source>High-Limit:</source>
        <translation>Άνω όριο:</translation>
    </message>
    <message>
        <source>AC Status</source>
        <translation>Κατάσταση κλιματιστικού</translation>
    </message>
    <message>
        <source>Please select temperature type!</source>
        <translation>Επιλέξτε τύπο θερμοκρασίας!</translation>
    </message>
    <message>
        <source>Read the AirConditioner Control Setting before saving it!</source>
        <translation>Διαβάστε τη ρύθμιση ελέγχου κλιματιστικού πριν την αποθηκεύσετε!</translation>
    </message>
    <message>
        <source>Read the Temperature Range Value before saving it!</source>
        <translation>Διαβάστε την τιμή εύρους θερμοκρασίας πριν την αποθηκεύσετε!</translation>
    </message>
    <message>
        <source>The number of air conditioners in the %1 exceeds the limit(2)!</source>
        <translation>Ο αριθμός κλιματιστικών στο %1 υπερβαίνει το όριο(2)!</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>Κλιματιστικό</translation>
    </message>
    <message>
        <source>The project&apos;s AC could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του κλιματιστικού στο έργο!</translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation>Λήψη έκδοσης υλικολογισμικού (λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Read the Temperature Type before saving it!</source>
        <translation>Διαβάστε τον τύπο θερμοκρασίας πριν τον αποθηκεύσετε!</translation>
    </message>
    <message>
        <source>The temperature type was saved, but the temperature range was not read!</source>
        <translation>Ο τύπος θερμοκρασίας αποθηκεύτηκε, αλλά το εύρος θερμοκρασίας δεν διαβάστηκε!</translation>
    </message>
</context>
<context>
    <name>LedColourBlock</name>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>Χρώμα LED</translation>
    </message>
    <message>
        <source>Modify Synchronously</source>
        <translation>Σύγχρονη τροποποίηση</translation>
    </message>
</context>
<context>
    <name>LightChannelItem</name>
    <message>
        <source>The light channel has been changed!</source>
        <translation>Το κανάλι φωτισμού άλλαξε!</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Light Channel</source>
        <translation>Κανάλι φωτισμού</translation>
    </message>
</context>
<context>
    <name>LightControlPanel</name>
    <message>
        <source>Control</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>LightIconCtrl</name>
    <message>
        <source>(ON)</source>
        <translation>(ΕΝΕΡΓΟ)</translation>
    </message>
    <message>
        <source>(OFF)</source>
        <translation>(ΑΝΕΝΕΡΓΟ)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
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
        <translation>Εκκαθάριση αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Input Password:</source>
        <translation>Εισαγωγή κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation>Ο κωδικός πρόσβασης πρέπει να έχει 4 χαρακτήρες,εισαγάγετε ξανά!</translation>
    </message>
</context>
<context>
    <name>LogPasswordDialogBase</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>LogPasswordDlg</name>
    <message>
        <source>Modify Password</source>
        <translation>Τροποποίηση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Παλιός κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Νέος κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>The length of old password is 4 characters,please input again!</source>
        <translation>Ο παλιός κωδικός πρόσβασης πρέπει να έχει 4 χαρακτήρες,εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>The length of new password is 4 characters,please input again!</source>
        <translation>Ο νέος κωδικός πρόσβασης πρέπει να έχει 4 χαρακτήρες,εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>Failed to confirm password,please input again!</source>
        <translation>Αποτυχία επιβεβαίωσης κωδικού πρόσβασης,εισαγάγετε ξανά!</translation>
    </message>
</context>
<context>
    <name>LogicFlagItem</name>
    <message>
        <source>The flag B has been changed!</source>
        <translation>Η σημαία B άλλαξε!</translation>
    </message>
    <message>
        <source>The flag A has been changed!</source>
        <translation>Η σημαία A άλλαξε!</translation>
    </message>
    <message>
        <source>Flag B</source>
        <translation>Σημαία B</translation>
    </message>
    <message>
        <source>Flag A</source>
        <translation>Σημαία A</translation>
    </message>
    <message>
        <source>Save Comment</source>
        <translation>Αποθήκευση σχολίου</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
</context>
<context>
    <name>LogicInputItem</name>
    <message>
        <source>The digital input %1 has been changed!</source>
        <translation>Η ψηφιακή είσοδος %1 άλλαξε!</translation>
    </message>
    <message>
        <source>Digital Input %1</source>
        <translation>Ψηφιακή είσοδος %1</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Save Comment</source>
        <translation>Αποθήκευση σχολίου</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
</context>
<context>
    <name>LogicItem</name>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Flag NO:</source>
        <translation>Αρ. σημαίας:</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Σχέση</translation>
    </message>
</context>
<context>
    <name>LogicLocationDlg</name>
    <message>
        <source>Location</source>
        <translation>Τοποθεσία</translation>
    </message>
    <message>
        <source>List Of Countries</source>
        <translation>Λίστα χωρών</translation>
    </message>
    <message>
        <source>List Of Cities</source>
        <translation>Λίστα πόλεων</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Ζώνη ώρας</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Χώρα:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Πόλη:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Ζώνη ώρας:</translation>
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
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Please select country firstly</source>
        <translation>Επιλέξτε πρώτα χώρα</translation>
    </message>
    <message>
        <source>Select up to one item</source>
        <translation>Επιλέξτε έως ένα στοιχείο</translation>
    </message>
    <message>
        <source>Please select city firstly</source>
        <translation>Επιλέξτε πρώτα πόλη</translation>
    </message>
</context>
<context>
    <name>LogicPage</name>
    <message>
        <source>Select Devices</source>
        <translation>Επιλογή συσκευών</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Συσκευή:</translation>
    </message>
</context>
<context>
    <name>LogicPanel</name>
    <message>
        <source>Logic</source>
        <translation>Λογική</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Input Logic NO From:</source>
        <translation>Εισαγωγή αρ. λογικής από:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Logic NO.</source>
        <translation>Αρ. λογικής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Έγκυρο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Modify Logic Status Synchronously</source>
        <translation>Σύγχρονη τροποποίηση κατάστασης λογικής</translation>
    </message>
    <message>
        <source>Logic Status:</source>
        <translation>Κατάσταση λογικής:</translation>
    </message>
    <message>
        <source>Edit Condition</source>
        <translation>Επεξεργασία συνθήκης</translation>
    </message>
    <message>
        <source>Set Function</source>
        <translation>Ορισμός λειτουργίας</translation>
    </message>
    <message>
        <source>Refresh Logic</source>
        <translation>Ανανέωση λογικής</translation>
    </message>
    <message>
        <source>Save Logic</source>
        <translation>Αποθήκευση λογικής</translation>
    </message>
    <message>
        <source>Condition Status</source>
        <translation>Κατάσταση συνθήκης</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Εντολές</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>ID υποδ.</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>ID συσκ.</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Παρ.1</translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation>Παρ.2</translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation>Παρ.3</translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation>Παρ.4</translation>
    </message>
    <message>
        <source>Refresh Command</source>
        <translation>Ανανέωση εντολής</translation>
    </message>
    <message>
        <source>Modify Command</source>
        <translation>Τροποποίηση εντολής</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Τα δεδομένα άλλαξαν,θέλετε να τα αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>Please select logic status!</source>
        <translation>Επιλέξτε κατάσταση λογικής!</translation>
    </message>
    <message>
        <source>The comment of flagA can not be empty!</source>
        <translation>Το σχόλιο της σημαίας A δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>The comment of flagB can not be empty!</source>
        <translation>Το σχόλιο της σημαίας B δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>The logic was saved, but the project could not be updated!</source>
        <translation>Η λογική αποθηκεύτηκε, αλλά δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
    <message>
        <source>The logic was saved, but not the flag comment: the comment shown was read for another flag number! Not Sent: %1</source>
        <translation>Η λογική αποθηκεύτηκε, αλλά όχι το σχόλιο της σημαίας: το σχόλιο που εμφανίζεται διαβάστηκε για άλλον αριθμό σημαίας! Δεν στάλθηκε: %1</translation>
    </message>
    <message>
        <source>Flag NO.%1</source>
        <translation>Σημαία αρ. %1</translation>
    </message>
    <message>
        <source>Flag NO.%1 &quot;%2&quot;</source>
        <translation>Σημαία αρ. %1 &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>LogicParts</name>
    <message>
        <source>Motion Sensor</source>
        <translation>Αισθητήρας κίνησης</translation>
    </message>
    <message>
        <source>No Movement</source>
        <translation>Χωρίς κίνηση</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>The motion sensor has been changed!</source>
        <translation>Ο αισθητήρας κίνησης άλλαξε!</translation>
    </message>
    <message>
        <source>Digital Input %1</source>
        <translation>Ψηφιακή είσοδος %1</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>The digital input %1 has been changed!</source>
        <translation>Η ψηφιακή είσοδος %1 άλλαξε!</translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation>Ρελέ %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>The relay %1 has been changed!</source>
        <translation>Το ρελέ %1 άλλαξε!</translation>
    </message>
    <message>
        <source>LUX Meter</source>
        <translation>Μετρητής LUX</translation>
    </message>
    <message>
        <source>The lux meter has been changed!</source>
        <translation>Ο μετρητής LUX άλλαξε!</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Υγρασία</translation>
    </message>
    <message>
        <source>The humidity has been changed!</source>
        <translation>Η υγρασία άλλαξε!</translation>
    </message>
    <message>
        <source>Temperature%1</source>
        <translation>Θερμοκρασία%1</translation>
    </message>
    <message>
        <source>The temperature%1 has been changed!</source>
        <translation>Η θερμοκρασία%1 άλλαξε!</translation>
    </message>
</context>
<context>
    <name>LogicRoomItems</name>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>The temperature has been changed!</source>
        <translation>Η θερμοκρασία άλλαξε!</translation>
    </message>
    <message>
        <source>LUX Meter</source>
        <translation>Μετρητής LUX</translation>
    </message>
    <message>
        <source>The lux meter has been changed!</source>
        <translation>Ο μετρητής LUX άλλαξε!</translation>
    </message>
    <message>
        <source>Digital Input %1</source>
        <translation>Ψηφιακή είσοδος %1</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>The digital input %1 has been changed!</source>
        <translation>Η ψηφιακή είσοδος %1 άλλαξε!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>The time has been changed!</source>
        <translation>Η ώρα άλλαξε!</translation>
    </message>
</context>
<context>
    <name>LogicStatus</name>
    <message>
        <source>Running time is %1 seconds</source>
        <translation>Ο χρόνος λειτουργίας είναι %1 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Current time:%1,%2</source>
        <translation>Τρέχουσα ώρα:%1,%2</translation>
    </message>
    <message>
        <source>Gas %1:Unused</source>
        <translation>Αέριο %1:Δεν χρησιμοποιείται</translation>
    </message>
</context>
<context>
    <name>LogicTemplate17</name>
    <message>
        <source>Current%1</source>
        <translation>Ρεύμα%1</translation>
    </message>
    <message>
        <source>Voltage%1</source>
        <translation>Τάση%1</translation>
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
        <translation>ρεύμα</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>τάση</translation>
    </message>
</context>
<context>
    <name>LogicTemplate18</name>
    <message>
        <source>Equipment Activation</source>
        <translation>Ενεργοποίηση εξοπλισμού</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Select Logic</source>
        <translation>Επιλογή λογικής</translation>
    </message>
    <message>
        <source>Logic NO:</source>
        <translation>Αρ. λογικής:</translation>
    </message>
    <message>
        <source>&amp;Modify Logic Diagram</source>
        <translation>&amp;Τροποποίηση διαγράμματος λογικής</translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation>&amp;Ανανέωση(Εκκαθάριση προσωρινής μνήμης,Επανανάγνωση δεδομένων από τη συσκευή)</translation>
    </message>
</context>
<context>
    <name>LogicTemplate8</name>
    <message>
        <source>Motion Sensor</source>
        <translation>Αισθητήρας κίνησης</translation>
    </message>
    <message>
        <source>No Movement</source>
        <translation>Χωρίς κίνηση</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>The motion sensor has been changed!</source>
        <translation>Ο αισθητήρας κίνησης άλλαξε!</translation>
    </message>
</context>
<context>
    <name>LogicTimeWindowItem</name>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>The time has been changed!</source>
        <translation>Η ώρα άλλαξε!</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Ανατολή ηλίου</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Δύση ηλίου</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Pray-Sunrise</source>
        <translation>Προσευχή-Ανατολή</translation>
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
        <translation>Ακριβώς</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Πριν</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Μετά</translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation>Επιλογή λειτουργίας:</translation>
    </message>
    <message>
        <source>Start Select Mode:</source>
        <translation>Επιλογή λειτουργίας έναρξης:</translation>
    </message>
    <message>
        <source>End Select Mode:</source>
        <translation>Επιλογή λειτουργίας λήξης:</translation>
    </message>
</context>
<context>
    <name>LogicTopoCommentDlg</name>
    <message>
        <source>Modify Comment</source>
        <translation>Τροποποίηση σχολίου</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Logic NO:</source>
        <translation>Αρ. λογικής:</translation>
    </message>
    <message>
        <source>Table NO:</source>
        <translation>Αρ. πίνακα:</translation>
    </message>
    <message>
        <source>Table Comment:</source>
        <translation>Σχόλιο πίνακα:</translation>
    </message>
    <message>
        <source>Output Comment:</source>
        <translation>Σχόλιο εξόδου:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>LogicTopoCtrl</name>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
</context>
<context>
    <name>LogicTopoLinkDlg</name>
    <message>
        <source>Confirm Ending Point</source>
        <translation>Επιβεβαίωση σημείου λήξης</translation>
    </message>
    <message>
        <source>Select Ending Point</source>
        <translation>Επιλογή σημείου λήξης</translation>
    </message>
    <message>
        <source>Input NO.%1</source>
        <translation>Είσοδος αρ.%1</translation>
    </message>
    <message>
        <source>(Used)</source>
        <translation>(Σε χρήση)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>LogicTopoMainPlatform</name>
    <message>
        <source>Modify Logic Diagram</source>
        <translation>Τροποποίηση διαγράμματος λογικής</translation>
    </message>
    <message>
        <source>Modify Comment</source>
        <translation>Τροποποίηση σχολίου</translation>
    </message>
    <message>
        <source>Input Logic NO#</source>
        <translation>Εισαγάγετε αρ. λογικής#</translation>
    </message>
    <message>
        <source>Current Logic Comment:</source>
        <translation>Σχόλιο τρέχουσας λογικής:</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Τα δεδομένα άλλαξαν,θέλετε να τα αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>No need to save the data!</source>
        <translation>Δεν χρειάζεται αποθήκευση των δεδομένων!</translation>
    </message>
    <message>
        <source>The max table number is 10!</source>
        <translation>Ο μέγιστος αριθμός πινάκων είναι 10!</translation>
    </message>
    <message>
        <source>&amp;Modify Commands For Current Table</source>
        <translation>&amp;Τροποποίηση εντολών τρέχοντος πίνακα</translation>
    </message>
    <message>
        <source>&amp;Pin Setup</source>
        <translation>&amp;Ρύθμιση ακροδεκτών</translation>
    </message>
    <message>
        <source>&amp;Modify Comment</source>
        <translation>&amp;Τροποποίηση σχολίου</translation>
    </message>
    <message>
        <source>&amp;Confirm Starting Point</source>
        <translation>&amp;Επιβεβαίωση σημείου έναρξης</translation>
    </message>
    <message>
        <source>&amp;Confirm Ending Point</source>
        <translation>Επι&amp;βεβαίωση σημείου λήξης</translation>
    </message>
    <message>
        <source>&amp;Delete Logic Table</source>
        <translation>&amp;Διαγραφή πίνακα λογικής</translation>
    </message>
    <message>
        <source>There is no starting table!</source>
        <translation>Δεν υπάρχει πίνακας έναρξης!</translation>
    </message>
    <message>
        <source>The starting and ending table can not be the same!</source>
        <translation>Ο πίνακας έναρξης και ο πίνακας λήξης δεν μπορεί να είναι ίδιοι!</translation>
    </message>
    <message>
        <source>Without any available position!</source>
        <translation>Δεν υπάρχει διαθέσιμη θέση!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη,δεν μπορούν να τροποποιηθούν,Διαβάστε ξανά!</translation>
    </message>
</context>
<context>
    <name>LogicTopoPinDateDlg</name>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>At Date Point</source>
        <translation>Σε συγκεκριμένη ημερομηνία</translation>
    </message>
    <message>
        <source>Date Period</source>
        <translation>Περίοδος ημερομηνιών</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Κάθε μήνα</translation>
    </message>
    <message>
        <source>Specific Date Point(M/D):</source>
        <translation>Συγκεκριμένη ημερομηνία(Μ/Η):</translation>
    </message>
    <message>
        <source>Start Date(M/D):</source>
        <translation>Ημερομηνία έναρξης(Μ/Η):</translation>
    </message>
    <message>
        <source>End Date(M/D):</source>
        <translation>Ημερομηνία λήξης(Μ/Η):</translation>
    </message>
</context>
<context>
    <name>LogicTopoPinPanelDlg</name>
    <message>
        <source>Panel Status:</source>
        <translation>Κατάσταση πάνελ:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation>Αρ. κλιματιστικού:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Switch Status:</source>
        <translation>Κατάσταση διακόπτη:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Panel NO:</source>
        <translation>Αρ. πάνελ:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Θερμοκρασία:</translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation>Ταχύτητα ανεμιστήρα:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Έγκυρο</translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation>Αρ. ενδοδαπέδιας:</translation>
    </message>
</context>
<context>
    <name>LogicTopoPinSetupDlg</name>
    <message>
        <source>Modify Pin Configuration</source>
        <translation>Τροποποίηση ρυθμίσεων ακροδέκτη</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Current Logic NO:</source>
        <translation>Τρέχων αρ. λογικής:</translation>
    </message>
    <message>
        <source>Current Table NO:</source>
        <translation>Τρέχων αρ. πίνακα:</translation>
    </message>
    <message>
        <source>Modify Relation Of Input Pins</source>
        <translation>Τροποποίηση σχέσης ακροδεκτών εισόδου</translation>
    </message>
    <message>
        <source>Relation Type:</source>
        <translation>Τύπος σχέσης:</translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation>Χρόνος καθυστέρησης(hh:mm:ss):</translation>
    </message>
    <message>
        <source>Modify Input Pins Configuration</source>
        <translation>Τροποποίηση ρυθμίσεων ακροδεκτών εισόδου</translation>
    </message>
    <message>
        <source>Automatically Detect Re-trigger</source>
        <translation>Αυτόματη ανίχνευση επανενεργοποίησης</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Year Type</source>
        <translation>Τύπος έτους</translation>
    </message>
    <message>
        <source>Date Type</source>
        <translation>Τύπος ημερομηνίας</translation>
    </message>
    <message>
        <source>Week Type</source>
        <translation>Τύπος εβδομάδας</translation>
    </message>
    <message>
        <source>Time Type</source>
        <translation>Τύπος ώρας</translation>
    </message>
    <message>
        <source>Logic Switch</source>
        <translation>Διακόπτης λογικής</translation>
    </message>
    <message>
        <source>Exterior Input Value</source>
        <translation>Τιμή εξωτερικής εισόδου</translation>
    </message>
    <message>
        <source>Device Scene Status</source>
        <translation>Κατάσταση σκηνής συσκευής</translation>
    </message>
    <message>
        <source>Device Sequence Status</source>
        <translation>Κατάσταση ακολουθίας συσκευής</translation>
    </message>
    <message>
        <source>Device Universal Status</source>
        <translation>Γενική κατάσταση συσκευής</translation>
    </message>
    <message>
        <source>Device Channel Status</source>
        <translation>Κατάσταση καναλιού συσκευής</translation>
    </message>
    <message>
        <source>Device Curtain Status</source>
        <translation>Κατάσταση κουρτίνας συσκευής</translation>
    </message>
    <message>
        <source>Panel Status</source>
        <translation>Κατάσταση πάνελ</translation>
    </message>
    <message>
        <source>Security Setting</source>
        <translation>Ρύθμιση ασφαλείας</translation>
    </message>
    <message>
        <source>Select Input Pin:</source>
        <translation>Επιλογή ακροδέκτη εισόδου:</translation>
    </message>
    <message>
        <source>Select Pin Type:</source>
        <translation>Επιλογή τύπου ακροδέκτη:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Input pin NO.%1.The data has been changed,save the modification or not?</source>
        <translation>Ακροδέκτης εισόδου αρ.%1.Τα δεδομένα άλλαξαν,αποθήκευση της τροποποίησης ή όχι;</translation>
    </message>
</context>
<context>
    <name>LogicTopoPinTimeDlg</name>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Specific Time(HH:MM)</source>
        <translation>Συγκεκριμένη ώρα(HH:MM)</translation>
    </message>
    <message>
        <source>Betw Time(HH:MM)</source>
        <translation>Μεταξύ ωρών(HH:MM)</translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation>Επιλογή λειτουργίας:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Ανατολή ηλίου</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Δύση ηλίου</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Pray-Sunrise</source>
        <translation>Προσευχή-Ανατολή</translation>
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
        <translation>Ακριβώς</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Πριν</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Μετά</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Ώρα λήξης:</translation>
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
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Specific Weekday</source>
        <translation>Συγκεκριμένη ημέρα εβδομάδας</translation>
    </message>
    <message>
        <source>Betw Weekdays</source>
        <translation>Μεταξύ ημερών εβδομάδας</translation>
    </message>
    <message>
        <source>Specific Weekday:</source>
        <translation>Συγκεκριμένη ημέρα εβδομάδας:</translation>
    </message>
    <message>
        <source>Start Weekday:</source>
        <translation>Ημέρα έναρξης:</translation>
    </message>
    <message>
        <source>End Weekday:</source>
        <translation>Ημέρα λήξης:</translation>
    </message>
</context>
<context>
    <name>LogicTopoPinYearDlg</name>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Designate Year</source>
        <translation>Καθορισμός έτους</translation>
    </message>
    <message>
        <source>Specific Date</source>
        <translation>Συγκεκριμένη ημερομηνία</translation>
    </message>
    <message>
        <source>Betw Years</source>
        <translation>Μεταξύ ετών</translation>
    </message>
    <message>
        <source>Betw Dates</source>
        <translation>Μεταξύ ημερομηνιών</translation>
    </message>
    <message>
        <source>Designate Year:</source>
        <translation>Καθορισμός έτους:</translation>
    </message>
    <message>
        <source>Ex:2015</source>
        <translation>Π.χ.:2015</translation>
    </message>
    <message>
        <source>Specific Date:</source>
        <translation>Συγκεκριμένη ημερομηνία:</translation>
    </message>
    <message>
        <source>Start Year:</source>
        <translation>Έτος έναρξης:</translation>
    </message>
    <message>
        <source>End Year:</source>
        <translation>Έτος λήξης:</translation>
    </message>
    <message>
        <source>Ex:2020</source>
        <translation>Π.χ.:2020</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Ημερομηνία έναρξης:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Ημερομηνία λήξης:</translation>
    </message>
</context>
<context>
    <name>LogicZoneItem</name>
    <message>
        <source>The zone B has been changed!</source>
        <translation>Η ζώνη B άλλαξε!</translation>
    </message>
    <message>
        <source>The zone A has been changed!</source>
        <translation>Η ζώνη A άλλαξε!</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Ανιχνεύθηκε</translation>
    </message>
    <message>
        <source>Zone B</source>
        <translation>Ζώνη B</translation>
    </message>
    <message>
        <source>Zone A</source>
        <translation>Ζώνη A</translation>
    </message>
</context>
<context>
    <name>MainPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
</context>
<context>
    <name>ManageAddressDlg</name>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Manage Device Address</source>
        <translation>Διαχείριση διευθύνσεων συσκευών</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation>Υποδίκτυο...</translation>
    </message>
    <message>
        <source>Detect Address</source>
        <translation>Διεύθυνση ανίχνευσης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Search Online Devices By Subnet ID</source>
        <translation>Αναζήτηση συνδεδεμένων συσκευών ανά ID υποδικτύου</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Αποτέλεσμα αναζήτησης</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation>Σε εξέλιξη...,παρακαλώ περιμένετε λίγο!</translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation>Προσθέστε πρώτα ID υποδικτύου!</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Σύνολο συσκευών</translation>
    </message>
    <message>
        <source>Invalid Device Address %1-%2, Subnet ID And Device ID Must Be 1 To 254!</source>
        <translation>Μη έγκυρη διεύθυνση συσκευής %1-%2, το ID υποδικτύου και το ID συσκευής πρέπει να είναι από 1 έως 254!</translation>
    </message>
    <message>
        <source>The MAC Address Of Device %1-%2 Has Not Been Read!</source>
        <translation>Η διεύθυνση MAC της συσκευής %1-%2 δεν έχει αναγνωστεί!</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>Δεν υπάρχουν συσκευές!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>This will modify the Subnet ID/Device ID address of the device,do you want to save it?</source>
        <translation>Θα τροποποιηθεί η διεύθυνση ID υποδικτύου/ID συσκευής της συσκευής,θέλετε να την αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>Failed To Change Detect Address %1-%2 To %3-%4!</source>
        <translation>Αποτυχία αλλαγής της διεύθυνσης ανίχνευσης %1-%2 σε %3-%4!</translation>
    </message>
    <message>
        <source>Change Detect Address %1-%2 To %3-%4 (Time Out)!</source>
        <translation>Αλλαγή της διεύθυνσης ανίχνευσης %1-%2 σε %3-%4 (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Change Device Address %1-%2 To %3-%4</source>
        <translation>Αποτυχία αλλαγής της διεύθυνσης συσκευής %1-%2 σε %3-%4</translation>
    </message>
    <message>
        <source>Change Device Address %1-%2 To %3-%4 (Time Out)!</source>
        <translation>Αλλαγή της διεύθυνσης συσκευής %1-%2 σε %3-%4 (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>The data has been changed, do you want to save it？</source>
        <translation>Τα δεδομένα άλλαξαν, θέλετε να τα αποθηκεύσετε？</translation>
    </message>
    <message>
        <source>Device %1-%2 would take the address %3-%4, which another device of the list uses: the project rows of both devices would then be merged. Do you want to change it?</source>
        <translation>Η συσκευή %1-%2 θα έπαιρνε τη διεύθυνση %3-%4, που χρησιμοποιεί άλλη συσκευή της λίστας: οι γραμμές του έργου των δύο συσκευών θα συγχωνεύονταν. Θέλετε να την αλλάξετε;</translation>
    </message>
    <message>
        <source>Device %1-%2 would take the address %3-%4, which another device uses: the project rows of both devices would then be merged. Do you want to change it?</source>
        <translation>Η συσκευή %1-%2 θα έπαιρνε τη διεύθυνση %3-%4, που χρησιμοποιεί άλλη συσκευή: οι γραμμές του έργου των δύο συσκευών θα συγχωνεύονταν. Θέλετε να την αλλάξετε;</translation>
    </message>
    <message>
        <source>Not Sent: %1</source>
        <translation>Δεν στάλθηκε: %1</translation>
    </message>
    <message>
        <source>No free address on subnet %1 for device %2-%3 to pass through: nothing was sent!</source>
        <translation>Δεν υπάρχει ελεύθερη διεύθυνση στο υποδίκτυο %1 για να περάσει η συσκευή %2-%3: δεν στάλθηκε τίποτα!</translation>
    </message>
    <message>
        <source>Not changed, as answered No: %1</source>
        <translation>Δεν άλλαξε, αφού απαντήθηκε Όχι: %1</translation>
    </message>
    <message>
        <source>Device %1-%2 now answers at %3-%4.</source>
        <translation>Η συσκευή %1-%2 απαντά τώρα στη διεύθυνση %3-%4.</translation>
    </message>
    <message>
        <source>The other addresses were changed.</source>
        <translation>Οι άλλες διευθύνσεις άλλαξαν.</translation>
    </message>
    <message>
        <source>%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: they stay at %2-%3. Cancel: nothing is sent.</source>
        <translation>%1 συσκευές της λίστας απαντούν στη %2-%3, και δεν μπορεί να είναι γνωστό σε ποια από αυτές ανήκουν οι γραμμές του έργου της %2-%3. Να τις πάρει η συσκευή %4, με τη διεύθυνση %5-%6 που γράφτηκε; Ναι: πηγαίνουν μαζί της. Όχι: μένουν στη %2-%3. Ακύρωση: δεν στέλνεται τίποτα.</translation>
    </message>
    <message>
        <source>%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: the next device of %2-%3 is asked. Cancel: nothing is sent.</source>
        <translation>%1 συσκευές της λίστας απαντούν στη %2-%3, και δεν μπορεί να είναι γνωστό σε ποια από αυτές ανήκουν οι γραμμές του έργου της %2-%3. Να τις πάρει η συσκευή %4, με τη διεύθυνση %5-%6 που γράφτηκε; Ναι: πηγαίνουν μαζί της. Όχι: ερωτάται η επόμενη συσκευή της %2-%3. Ακύρωση: δεν στέλνεται τίποτα.</translation>
    </message>
    <message>
        <source>The project rows of %1-%2 stayed at %1-%2.</source>
        <translation>Οι γραμμές του έργου της %1-%2 έμειναν στη %1-%2.</translation>
    </message>
    <message>
        <source>The project rows of %1-%2 went with their device to %3-%4.</source>
        <translation>Οι γραμμές του έργου της %1-%2 πήγαν μαζί με τη συσκευή τους στη %3-%4.</translation>
    </message>
    <message>
        <source>%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: they stay at %2-%3, where no device will answer. Cancel: nothing is sent.</source>
        <translation>%1 συσκευές της λίστας απαντούν στη %2-%3, και δεν μπορεί να είναι γνωστό σε ποια από αυτές ανήκουν οι γραμμές του έργου της %2-%3. Να τις πάρει η συσκευή %4, με τη διεύθυνση %5-%6 που γράφτηκε; Ναι: πηγαίνουν μαζί της. Όχι: μένουν στη %2-%3, όπου καμία συσκευή δεν θα απαντά. Ακύρωση: δεν στέλνεται τίποτα.</translation>
    </message>
</context>
<context>
    <name>MasterDetailPage</name>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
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
        <translation>DVD/Bluray</translation>
    </message>
    <message>
        <source>PJT</source>
        <translation>PJT</translation>
    </message>
    <message>
        <source>FAV</source>
        <translation>FAV</translation>
    </message>
    <message>
        <source>AVR</source>
        <translation>AVR</translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation>Χειροκίνητο τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Auto Remote</source>
        <translation>Αυτόματο τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Please select open function button!</source>
        <translation>Επιλέξτε το πλήκτρο λειτουργίας ανοίγματος!</translation>
    </message>
</context>
<context>
    <name>MediaManualRemoteItem</name>
    <message>
        <source>Button</source>
        <translation>Πλήκτρο</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
</context>
<context>
    <name>MenuBackupDlg</name>
    <message>
        <source>Device Backup</source>
        <translation>Αντίγραφο ασφαλείας συσκευής</translation>
    </message>
    <message>
        <source>Target Address</source>
        <translation>Διεύθυνση προορισμού</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Desired Location To Save Backup File</source>
        <translation>Θέση αποθήκευσης του αρχείου αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Αποθήκευση ως...</translation>
    </message>
    <message>
        <source>Start Backup</source>
        <translation>Έναρξη αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Stop Backup</source>
        <translation>Διακοπή αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please select file to to backup!</source>
        <translation>Επιλέξτε αρχείο για αντίγραφο ασφαλείας!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Backuping..., are you sure to end backup flash?</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας..., είστε βέβαιοι ότι θέλετε να τερματίσετε το αντίγραφο ασφαλείας της flash;</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου: </translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation>Λήψη τύπου συσκευής (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get TotalQTY (Time Out)!</source>
        <translation>Λήψη TotalQTY (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation>Αποτυχία λήψης TotalQTY!</translation>
    </message>
    <message>
        <source>Backup the [%1] flash data error!</source>
        <translation>Σφάλμα αντιγράφου ασφαλείας των δεδομένων flash [%1]!</translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation>Δεν είναι δυνατή η αποθήκευση του αρχείου: </translation>
    </message>
    <message>
        <source>Backup Flash Successfully!</source>
        <translation>Το αντίγραφο ασφαλείας της flash ολοκληρώθηκε με επιτυχία!</translation>
    </message>
    <message>
        <source>Backup Stopped: The Backup File Has Not Been Written!</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας διακόπηκε: το αρχείο αντιγράφου ασφαλείας δεν έχει εγγραφεί!</translation>
    </message>
    <message>
        <source>Backup Stopped: The [%1] Flash Data Has Not Been Read, The Backup File Has Not Been Written!</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας διακόπηκε: τα δεδομένα flash [%1] δεν έχουν διαβαστεί, το αρχείο αντιγράφου ασφαλείας δεν έχει εγγραφεί!</translation>
    </message>
    <message>
        <source>Backup Stopped: The [%1] To [%2] Flash Data Have Not Been Read, The Backup File Has Not Been Written!</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας διακόπηκε: τα δεδομένα flash [%1] έως [%2] δεν έχουν διαβαστεί, το αρχείο αντιγράφου ασφαλείας δεν έχει εγγραφεί!</translation>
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
        <translation>Έργο</translation>
    </message>
    <message>
        <source>:/myImages/png/project/icon-navigation-back.png</source>
        <translation>:/myImages/png/project/icon-navigation-back.png</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>:/myImages/png/project/Kez Logo.png</source>
        <translation>:/myImages/png/project/Kez Logo.png</translation>
    </message>
    <message>
        <source>The best display effect is 1920*1080 resolution</source>
        <translation>Η καλύτερη απεικόνιση επιτυγχάνεται με ανάλυση 1920*1080</translation>
    </message>
    <message>
        <source>:/myImages/png/project/icon-remote-settings.png</source>
        <translation>:/myImages/png/project/icon-remote-settings.png</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>MenuRestoreDlg</name>
    <message>
        <source>Device Restore</source>
        <translation>Επαναφορά συσκευής</translation>
    </message>
    <message>
        <source>Target Address</source>
        <translation>Διεύθυνση προορισμού</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Restore File Location</source>
        <translation>Θέση αρχείου επαναφοράς</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Start Restore</source>
        <translation>Έναρξη επαναφοράς</translation>
    </message>
    <message>
        <source>Stop Restore</source>
        <translation>Διακοπή επαναφοράς</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please select file to to restore!</source>
        <translation>Επιλέξτε αρχείο για επαναφορά!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Restoring..., are you sure to end restore and exit?</source>
        <translation>Επαναφορά σε εξέλιξη..., είστε βέβαιοι ότι θέλετε να τερματίσετε την επαναφορά και να βγείτε;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου: </translation>
    </message>
    <message>
        <source>Failed To Get Device Type!</source>
        <translation>Αποτυχία λήψης τύπου συσκευής!</translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation>Αποτυχία λήψης TotalQTY!</translation>
    </message>
    <message>
        <source>Get the [%1] LenOfFlashData Error!</source>
        <translation>Σφάλμα λήψης LenOfFlashData [%1]!</translation>
    </message>
    <message>
        <source>The [%1] Flash Data Is Too Long!</source>
        <translation>Τα δεδομένα flash [%1] είναι πολύ μεγάλα!</translation>
    </message>
    <message>
        <source>Get the [%1] FlagOfMemory Error!</source>
        <translation>Σφάλμα λήψης FlagOfMemory [%1]!</translation>
    </message>
    <message>
        <source>Get the [%1] StartAddress Error!</source>
        <translation>Σφάλμα λήψης StartAddress [%1]!</translation>
    </message>
    <message>
        <source>Get the [%1] FlashData Error!</source>
        <translation>Σφάλμα λήψης FlashData [%1]!</translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation>Λήψη τύπου συσκευής (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>The Device Type Doesn&apos;t Match!</source>
        <translation>Ο τύπος συσκευής δεν ταιριάζει!</translation>
    </message>
    <message>
        <source>Write TotalQTY (Time Out)!</source>
        <translation>Εγγραφή TotalQTY (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Write TotalQTY!</source>
        <translation>Αποτυχία εγγραφής TotalQTY!</translation>
    </message>
    <message>
        <source>Restore the [%1] Flash Data (Time Out)!</source>
        <translation>Επαναφορά των δεδομένων flash [%1] (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Restore the [%1] Flash Data Error!</source>
        <translation>Σφάλμα επαναφοράς των δεδομένων flash [%1]!</translation>
    </message>
    <message>
        <source>Restore Flash Successfully!</source>
        <translation>Η επαναφορά της flash ολοκληρώθηκε με επιτυχία!</translation>
    </message>
    <message>
        <source>Line %1: the %2 %3 value &quot;%4&quot; is not a number from 0 to %5!</source>
        <translation>Γραμμή %1: η τιμή %2 %3 &quot;%4&quot; δεν είναι αριθμός από 0 έως %5!</translation>
    </message>
    <message>
        <source>Restore Stopped: TotalQTY Has Not Been Written!</source>
        <translation>Η επαναφορά διακόπηκε: το TotalQTY δεν έχει εγγραφεί!</translation>
    </message>
    <message>
        <source>Restore Stopped: Nothing Has Been Written!</source>
        <translation>Η επαναφορά διακόπηκε: δεν έχει εγγραφεί τίποτα!</translation>
    </message>
    <message>
        <source>The [%1] To [%2] Flash Data Have Not Been Written</source>
        <translation>Τα δεδομένα flash [%1] έως [%2] δεν έχουν εγγραφεί</translation>
    </message>
    <message>
        <source>The [%1] Flash Data Has Not Been Written</source>
        <translation>Τα δεδομένα flash [%1] δεν έχουν εγγραφεί</translation>
    </message>
    <message>
        <source>TotalQTY Has Been Sent, The Device Has Not Confirmed It</source>
        <translation>Το TotalQTY στάλθηκε, η συσκευή δεν το έχει επιβεβαιώσει</translation>
    </message>
    <message>
        <source>The [%1] Flash Data Has Been Sent, The Device Has Not Confirmed It</source>
        <translation>Τα δεδομένα flash [%1] στάλθηκαν, η συσκευή δεν τα έχει επιβεβαιώσει</translation>
    </message>
    <message>
        <source>Restore Stopped: %1!</source>
        <translation>Η επαναφορά διακόπηκε: %1!</translation>
    </message>
    <message>
        <source>Restore Stopped: %1; %2!</source>
        <translation>Η επαναφορά διακόπηκε: %1· %2!</translation>
    </message>
</context>
<context>
    <name>MessagePage</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Δωμάτιο</translation>
    </message>
    <message>
        <source>Line %1:</source>
        <translation>Γραμμή %1:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Περισσότερα...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>The message content can not be empty!</source>
        <translation>Το περιεχόμενο του μηνύματος δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Thre preview list can not be empty,please clicked the button named more...!</source>
        <translation>Η λίστα προεπισκόπησης δεν μπορεί να είναι κενή,πατήστε το πλήκτρο «Περισσότερα...»!</translation>
    </message>
    <message>
        <source>Please select one item in the preview!</source>
        <translation>Επιλέξτε ένα στοιχείο στην προεπισκόπηση!</translation>
    </message>
    <message>
        <source>The picture has not been changed!</source>
        <translation>Η εικόνα δεν έχει αλλάξει!</translation>
    </message>
</context>
<context>
    <name>MessageTemplate4</name>
    <message>
        <source>SMS Centre NO Setting</source>
        <translation>Ρύθμιση αριθμού κέντρου SMS</translation>
    </message>
    <message>
        <source>SMS Centre NO:</source>
        <translation>Αριθμός κέντρου SMS:</translation>
    </message>
    <message>
        <source>SMS Reply Setting</source>
        <translation>Ρύθμιση απάντησης SMS</translation>
    </message>
    <message>
        <source>SMS Relpy After Receiving The Correct Command</source>
        <translation>Απάντηση SMS μετά τη λήψη σωστής εντολής</translation>
    </message>
    <message>
        <source>Ignore The Time Of Any Messages After The Device Is Powered On:</source>
        <translation>Παράβλεψη μηνυμάτων για χρονικό διάστημα μετά την ενεργοποίηση της συσκευής:</translation>
    </message>
    <message>
        <source>(1~10mins)</source>
        <translation>(1~10λεπτά)</translation>
    </message>
    <message>
        <source>SMS Phone NO</source>
        <translation>Αριθμός τηλεφώνου SMS</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Phone NO</source>
        <translation>Αριθμός τηλεφώνου</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>SMS Content</source>
        <translation>Περιεχόμενο SMS</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>MeterParameterTemplate0</name>
    <message>
        <source>Basic Information</source>
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>Line to Neutral Voltage:</source>
        <translation>Τάση φάσης-ουδετέρου:</translation>
    </message>
    <message>
        <source>(V)</source>
        <translation>(V)</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Ρεύμα:</translation>
    </message>
    <message>
        <source>(A)</source>
        <translation>(A)</translation>
    </message>
    <message>
        <source>Active Power:</source>
        <translation>Ενεργός ισχύς:</translation>
    </message>
    <message>
        <source>(W)</source>
        <translation>(W)</translation>
    </message>
    <message>
        <source>Apparent Power:</source>
        <translation>Φαινόμενη ισχύς:</translation>
    </message>
    <message>
        <source>Reactive Power:</source>
        <translation>Άεργος ισχύς:</translation>
    </message>
    <message>
        <source>Power Factor:</source>
        <translation>Συντελεστής ισχύος:</translation>
    </message>
    <message>
        <source>Phase Angle:</source>
        <translation>Γωνία φάσης:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Συχνότητα:</translation>
    </message>
    <message>
        <source>(HZ)</source>
        <translation>(HZ)</translation>
    </message>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation>Ημερομηνία και ώρα της μονάδας λογικής</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ώρα:</translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation>(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation>Λήψη ώρας υπολογιστή</translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation>Εκπομπή ώρας</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation>Κατανάλωση ενέργειας</translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation>Τιμολόγιο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>%04d-%02d Energy Consumption (Total:%.2f KWH)</source>
        <translation>%04d-%02d Κατανάλωση ενέργειας (Σύνολο:%.2f KWH)</translation>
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
        <translation>Κανάλια τρέχουσας σκηνής</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation>Ένταση%</translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation>Κατάσταση On/Off</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>MoodCommandForms</name>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>(Switch Status)</source>
        <translation>(Κατάσταση διακόπτη)</translation>
    </message>
    <message>
        <source>(Temperature)</source>
        <translation>(Θερμοκρασία)</translation>
    </message>
    <message>
        <source>(FAN Speed)</source>
        <translation>(Ταχύτητα ΑΝΕΜΙΣΤΗΡΑ)</translation>
    </message>
    <message>
        <source>(Mode)</source>
        <translation>(Λειτουργία)</translation>
    </message>
    <message>
        <source>°C(Temperature)</source>
        <translation>°C(Θερμοκρασία)</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Έγκυρο</translation>
    </message>
    <message>
        <source>(AC NO.)</source>
        <translation>(Αρ. κλιματιστικού)</translation>
    </message>
    <message>
        <source>(FH NO.)</source>
        <translation>(Αρ. ενδοδαπέδιας θέρμανσης)</translation>
    </message>
    <message>
        <source>(ZONE NO.)</source>
        <translation>(Αρ. ΤΟΜΕΑ)</translation>
    </message>
    <message>
        <source>(Area NO.)</source>
        <translation>(Αρ. ζώνης)</translation>
    </message>
    <message>
        <source>(Scene NO.)</source>
        <translation>(Αρ. σκηνής)</translation>
    </message>
    <message>
        <source>(Channel NO.)</source>
        <translation>(Αρ. καναλιού)</translation>
    </message>
    <message>
        <source>(Level)</source>
        <translation>(Επίπεδο)</translation>
    </message>
    <message>
        <source>(Fade)</source>
        <translation>(Μετάβαση)</translation>
    </message>
    <message>
        <source>(Address NO.)</source>
        <translation>(Αρ. διεύθυνσης)</translation>
    </message>
    <message>
        <source>(Sequene NO.)</source>
        <translation>(Αρ. ακολουθίας)</translation>
    </message>
    <message>
        <source>(Switch NO.)</source>
        <translation>(Αρ. διακόπτη)</translation>
    </message>
    <message>
        <source>(Second)</source>
        <translation>(Δευτερόλεπτο)</translation>
    </message>
    <message>
        <source>(NO.)</source>
        <translation>(Αρ.)</translation>
    </message>
    <message>
        <source>All Areas</source>
        <translation>Όλες οι ζώνες</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Όλα τα κανάλια</translation>
    </message>
    <message>
        <source>(UID)</source>
        <translation>(UID)</translation>
    </message>
    <message>
        <source>(Scene ID)</source>
        <translation>(ID σκηνής)</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Σκηνή</translation>
    </message>
    <message>
        <source>Go To Level</source>
        <translation>Μετάβαση σε επίπεδο</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>(Hue)</source>
        <translation>(Απόχρωση)</translation>
    </message>
    <message>
        <source>(Time)</source>
        <translation>(Χρόνος)</translation>
    </message>
    <message>
        <source>(Intensity %1%)</source>
        <translation>(Ένταση %1%)</translation>
    </message>
</context>
<context>
    <name>MoodInformationPage</name>
    <message>
        <source>Mood Name</source>
        <translation>Όνομα ατμόσφαιρας</translation>
    </message>
    <message>
        <source>Mood Picture</source>
        <translation>Εικόνα ατμόσφαιρας</translation>
    </message>
    <message>
        <source>Add Devices In Current State</source>
        <translation>Προσθήκη συσκευών στην τρέχουσα κατάσταση</translation>
    </message>
    <message>
        <source>Extra Diy Command</source>
        <translation>Πρόσθετη προσαρμοσμένη εντολή</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Diy Command</source>
        <translation>Προσαρμοσμένη εντολή</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
</context>
<context>
    <name>MoodPictureDialog</name>
    <message>
        <source>Edit Key Picture</source>
        <translation>Επεξεργασία εικόνας πλήκτρου</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Modify Key Picture</source>
        <translation>Τροποποίηση εικόνας πλήκτρου</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Save Key Picture (Time Out)!</source>
        <translation>Αποθήκευση εικόνας πλήκτρου (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Save Key Picture!</source>
        <translation>Αποτυχία αποθήκευσης εικόνας πλήκτρου!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>MoodPictureGrid</name>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν αναγνωστεί ακόμη,δεν μπορούν να τροποποιηθούν,διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>cell %1: picture %2</source>
        <translation>κελί %1: εικόνα %2</translation>
    </message>
</context>
<context>
    <name>MoodStepEditor</name>
    <message>
        <source>Command ID:</source>
        <translation>ID εντολής:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Prm%1:</source>
        <translation>Παρ.%1:</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Άγνωστο (%1)</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
    <message>
        <source>End!</source>
        <translation>Τέλος!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
    <message>
        <source>Moods Information</source>
        <translation>Πληροφορίες ατμοσφαιρών</translation>
    </message>
</context>
<context>
    <name>MoodsExtraTemplate0</name>
    <message>
        <source>Moods 1</source>
        <translation>Διάθεση 1</translation>
    </message>
    <message>
        <source>Moods 2</source>
        <translation>Διάθεση 2</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Εφαρμογή (App)</translation>
    </message>
</context>
<context>
    <name>MoodsExtraTemplate1</name>
    <message>
        <source>Moods 1</source>
        <translation>Διάθεση 1</translation>
    </message>
    <message>
        <source>Moods 2</source>
        <translation>Διάθεση 2</translation>
    </message>
    <message>
        <source>Picture&amp;&amp;Comment</source>
        <translation>Εικόνα&amp;&amp;σχόλιο</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Moods 3</source>
        <translation>Διάθεση 3</translation>
    </message>
    <message>
        <source>Moods 4</source>
        <translation>Διάθεση 4</translation>
    </message>
</context>
<context>
    <name>MoodsExtraTemplate2</name>
    <message>
        <source>Moods 1</source>
        <translation>Διάθεση 1</translation>
    </message>
</context>
<context>
    <name>MotionSensorBlock</name>
    <message>
        <source>Motion Sensor</source>
        <translation>Αισθητήρας κίνησης</translation>
    </message>
    <message>
        <source>LED On When Motion Sensor Active</source>
        <translation>LED αναμμένο όταν ενεργοποιείται ο αισθητήρας κίνησης</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Ευαισθησία:</translation>
    </message>
    <message>
        <source>Please input sensitivity!</source>
        <translation>Εισαγάγετε ευαισθησία!</translation>
    </message>
</context>
<context>
    <name>MotionSensorPage</name>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Humidity/Temperature Sensor Monitor Setting</source>
        <translation>Ρύθμιση παρακολούθησης αισθητήρα υγρασίας/θερμοκρασίας</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Υγρασία</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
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
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>valid hex value 0x00~0xFF</source>
        <translation>έγκυρη δεκαεξαδική τιμή 0x00~0xFF</translation>
    </message>
</context>
<context>
    <name>MusicMatrix</name>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
</context>
<context>
    <name>MusicPage</name>
    <message>
        <source>Remote Key:</source>
        <translation>Πλήκτρο τηλεχειριστηρίου:</translation>
    </message>
    <message>
        <source>Music Zone Address Setting</source>
        <translation>Ρύθμιση διεύθυνσης μουσικής ζώνης</translation>
    </message>
    <message>
        <source>Enable Music Control By Remote</source>
        <translation>Ενεργοποίηση ελέγχου μουσικής από τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Aduio Player:</source>
        <translation>Συσκευή αναπαραγωγής ήχου:</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>Αρ. ζώνης:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Subnet ID Of Audio Player:</source>
        <translation>ID υποδικτύου συσκευής αναπαραγωγής ήχου:</translation>
    </message>
    <message>
        <source>Device ID Of Audio Player:</source>
        <translation>ID συσκευής αναπαραγωγής ήχου:</translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation>Ρύθμιση πλήκτρων</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please select audio player!</source>
        <translation>Επιλέξτε συσκευή αναπαραγωγής ήχου!</translation>
    </message>
    <message>
        <source>Please input zone no!</source>
        <translation>Εισαγάγετε αρ. ζώνης!</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>MusicWifiPlayer</name>
    <message>
        <source>Config</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Music Link</source>
        <translation>Σύνδεση μουσικής</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Επαναφορά εργοστασιακών ρυθμίσεων</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Music Link List</source>
        <translation>Λίστα συνδέσεων μουσικής</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Zone NO</source>
        <translation>Αρ. ζώνης</translation>
    </message>
    <message>
        <source>Enter Subnet ID/Device ID/Zone NO to control the zone volume.if you don&apos;t enter,it will not be displayed.</source>
        <translation>Εισαγάγετε ID υποδικτύου/ID συσκευής/αρ. ζώνης για έλεγχο της έντασης της ζώνης.Αν δεν τα εισαγάγετε,δεν θα εμφανίζεται.</translation>
    </message>
    <message>
        <source>Not support!</source>
        <translation>Δεν υποστηρίζεται!</translation>
    </message>
</context>
<context>
    <name>MyDialog</name>
    <message>
        <source>The data has not been changed!</source>
        <translation>Τα δεδομένα δεν έχουν αλλάξει!</translation>
    </message>
    <message>
        <source>The read was interrupted by another job, please read again!</source>
        <translation>Η ανάγνωση διακόπηκε από άλλη εργασία, διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>The save was interrupted, please read the device again!</source>
        <translation>Η αποθήκευση διακόπηκε, διαβάστε ξανά τη συσκευή!</translation>
    </message>
    <message>
        <source>The save was stopped before its turn came: nothing of it has been sent!</source>
        <translation>Η αποθήκευση σταμάτησε πριν έρθει η σειρά της: δεν στάλθηκε τίποτα από αυτήν!</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>NetworkConfigDlg</name>
    <message>
        <source>Local Network</source>
        <translation>Τοπικό δίκτυο</translation>
    </message>
    <message>
        <source>Cloud Server</source>
        <translation>Διακομιστής cloud</translation>
    </message>
    <message>
        <source>DNS Server</source>
        <translation>Διακομιστής DNS</translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation>Πρόσβαση στον διακομιστή μέσω ονόματος τομέα</translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation>Πρόσβαση στον διακομιστή μέσω στατικής IP</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>Τύπος σύνδεσης</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Πληροφορίες διακομιστή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Διεύθυνση MAC:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Όνομα τομέα:</translation>
    </message>
    <message>
        <source>Server IP Address:</source>
        <translation>Διεύθυνση IP διακομιστή:</translation>
    </message>
    <message>
        <source>Domain Name By Router:</source>
        <translation>Όνομα τομέα μέσω δρομολογητή:</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation>Διακριτικό πρόσβασης:</translation>
    </message>
    <message>
        <source>Network Address</source>
        <translation>Διεύθυνση δικτύου</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>The mac address is empty!</source>
        <translation>Η διεύθυνση MAC είναι κενή!</translation>
    </message>
    <message>
        <source>The mac address is invalid!</source>
        <translation>Η διεύθυνση MAC δεν είναι έγκυρη!</translation>
    </message>
    <message>
        <source>The mac address has not been added yet!</source>
        <translation>Η διεύθυνση MAC δεν έχει προστεθεί ακόμη!</translation>
    </message>
    <message>
        <source>Please input mac address!</source>
        <translation>Εισαγάγετε διεύθυνση MAC!</translation>
    </message>
    <message>
        <source>The mac address is invalid,please input again!</source>
        <translation>Η διεύθυνση MAC δεν είναι έγκυρη,εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>Εισαγάγετε διεύθυνση IP διακομιστή!</translation>
    </message>
    <message>
        <source>Please select domain name!</source>
        <translation>Επιλέξτε όνομα τομέα!</translation>
    </message>
    <message>
        <source>Registering...,please wait a moment</source>
        <translation>Εγγραφή σε εξέλιξη...,παρακαλώ περιμένετε λίγο</translation>
    </message>
    <message>
        <source>The server address is invalid!</source>
        <translation>Η διεύθυνση του διακομιστή δεν είναι έγκυρη!</translation>
    </message>
    <message>
        <source>Get Registration Token (Time Out)!</source>
        <translation>Λήψη διακριτικού εγγραφής (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>επιτυχία.</translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation>Το μήκος του κωδικού πρόσβασης είναι 4 χαρακτήρες,εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>Please input domain name by router!</source>
        <translation>Εισαγάγετε όνομα τομέα μέσω δρομολογητή!</translation>
    </message>
    <message>
        <source>Please input host ip!</source>
        <translation>Εισαγάγετε IP κεντρικού υπολογιστή!</translation>
    </message>
</context>
<context>
    <name>NetworkInterface</name>
    <message>
        <source>Network Interface</source>
        <translation>Διεπαφή δικτύου</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>LAN Interface</source>
        <translation>Διεπαφή LAN</translation>
    </message>
    <message>
        <source>DHCP(Obtain an IP address automatically from the network)</source>
        <translation>DHCP(Αυτόματη λήψη διεύθυνσης IP από το δίκτυο)</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Στατική IP</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>Μάσκα:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Πύλη (gateway):</translation>
    </message>
    <message>
        <source>Server Function<byte value="xd"/>

</source>
        <translation>Λειτουργία διακομιστή<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>By configuring the server function, you can link your system to the internet,and you can use your mobile app to control your system.You can also program your devices remotely.<byte value="xd"/>
</source>
        <translation>Ρυθμίζοντας τη λειτουργία διακομιστή, μπορείτε να συνδέσετε το σύστημά σας στο διαδίκτυο,και να χρησιμοποιείτε την εφαρμογή του κινητού σας για να ελέγχετε το σύστημά σας.Μπορείτε επίσης να προγραμματίζετε τις συσκευές σας απομακρυσμένα.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>To do that, configure the server information as the following:<byte value="xd"/>
</source>
        <translation>Για να το κάνετε αυτό, ρυθμίστε τις πληροφορίες διακομιστή ως εξής:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>In server information, enable the server function by clicking on Enable, and select one Kez server from the Server IP Address List.<byte value="xd"/>
</source>
        <translation>Στις πληροφορίες διακομιστή, ενεργοποιήστε τη λειτουργία διακομιστή πατώντας Ενεργοποίηση, και επιλέξτε έναν διακομιστή Kez από τη λίστα διευθύνσεων IP διακομιστών.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Create any 4-digitServer Password; then press Save.<byte value="xd"/>

</source>
        <translation>Δημιουργήστε έναν οποιονδήποτε 4ψήφιο κωδικό διακομιστή· στη συνέχεια πατήστε Αποθήκευση.<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>Lan Interface<byte value="xd"/>

</source>
        <translation>Διεπαφή LAN<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>In Lan Interface, select the DHCP Setting or select the Static IP and input your network information manually. Set the IP Address, Subnet Mask, and Gateway; then Press Save.<byte value="xd"/>
</source>
        <translation>Στη διεπαφή LAN, επιλέξτε τη ρύθμιση DHCP ή επιλέξτε στατική IP και εισαγάγετε χειροκίνητα τις πληροφορίες του δικτύου σας. Ορίστε τη διεύθυνση IP, τη μάσκα υποδικτύου και την πύλη· στη συνέχεια πατήστε Αποθήκευση.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>You need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software.<byte value="xd"/>
</source>
        <translation>Πρέπει να πατήσετε το πλήκτρο PRG της μονάδας για 7 δευτερόλεπτα ώστε να αποθηκευτεί η νέα ρύθμιση δικτύου από το λογισμικό.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;LAN interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>

&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Η ρύθμιση της διεπαφής LAN θα τροποποιηθεί,θέλετε να την αλλάξετε;<byte value="xd"/>
Πατήστε &apos;Ναι&apos; για επανεκκίνηση της συσκευής και χρήση της νέας ρύθμισης.<byte value="xd"/>
Πατήστε &apos;Όχι&apos; για επιστροφή.<byte value="xd"/>

&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;How to restore the factory setting ?<byte value="xd"/>
Press the PRG button 15s without stopping, the device will be restored to the factory setting 192.168.1.200.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;Πώς γίνεται η επαναφορά εργοστασιακών ρυθμίσεων;<byte value="xd"/>
Πατήστε συνεχώς το πλήκτρο PRG για 15s, η συσκευή θα επανέλθει στην εργοστασιακή ρύθμιση 192.168.1.200.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Please input ip address!</source>
        <translation>Εισαγάγετε διεύθυνση IP!</translation>
    </message>
    <message>
        <source>Please input mask!</source>
        <translation>Εισαγάγετε μάσκα!</translation>
    </message>
    <message>
        <source>Please input gateway!</source>
        <translation>Εισαγάγετε πύλη (gateway)!</translation>
    </message>
    <message>
        <source>LAN and WAN ports must be set to different network segments.</source>
        <translation>Οι θύρες LAN και WAN πρέπει να ανήκουν σε διαφορετικά τμήματα δικτύου.</translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation>Διακομιστής DHCP</translation>
    </message>
    <message>
        <source>DHCP Service</source>
        <translation>Υπηρεσία DHCP</translation>
    </message>
    <message>
        <source>The dhcp service will provide automatic address allocation service to the LAN port. Please ensure that only one device in the LAN network has enabled this service.<byte value="xd"/>
</source>
        <translation>Η υπηρεσία DHCP θα αποδίδει αυτόματα διευθύνσεις στη θύρα LAN. Βεβαιωθείτε ότι μόνο μία συσκευή του δικτύου LAN έχει ενεργοποιημένη αυτή την υπηρεσία.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>WAN Interface</source>
        <translation>Διεπαφή WAN</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;How to restore the factory setting ?<byte value="xd"/>
Press the Reset button 15s without stopping,then release the button,the device will be restored to the factory setting.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;Πώς γίνεται η επαναφορά εργοστασιακών ρυθμίσεων;<byte value="xd"/>
Πατήστε συνεχώς το πλήκτρο Reset για 15s και μετά αφήστε το· η συσκευή θα επανέλθει στις εργοστασιακές ρυθμίσεις.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;LAN interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting,it will take a few seconds.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>

&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Η ρύθμιση της διεπαφής LAN θα τροποποιηθεί,θέλετε να την αλλάξετε;<byte value="xd"/>
Πατήστε &apos;Ναι&apos; για επανεκκίνηση της συσκευής και χρήση της νέας ρύθμισης· θα διαρκέσει λίγα δευτερόλεπτα.<byte value="xd"/>
Πατήστε &apos;Όχι&apos; για επιστροφή.<byte value="xd"/>

&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;WAN interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting,it will take a few seconds.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>

&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Η ρύθμιση της διεπαφής WAN θα τροποποιηθεί,θέλετε να την αλλάξετε;<byte value="xd"/>
Πατήστε &apos;Ναι&apos; για επανεκκίνηση της συσκευής και χρήση της νέας ρύθμισης· θα διαρκέσει λίγα δευτερόλεπτα.<byte value="xd"/>
Πατήστε &apos;Όχι&apos; για επιστροφή.<byte value="xd"/>

&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Wan Interface<byte value="xd"/>

</source>
        <translation>Διεπαφή WAN<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>In Wan Interface, select the DHCP Setting or select the Static IP and input your network information manually. Set the IP Address, Subnet Mask, and Gateway; then Press Save.<byte value="xd"/>
</source>
        <translation>Στη διεπαφή WAN, επιλέξτε τη ρύθμιση DHCP ή επιλέξτε στατική IP και εισαγάγετε χειροκίνητα τις πληροφορίες του δικτύου σας. Ορίστε τη διεύθυνση IP, τη μάσκα υποδικτύου και την πύλη· στη συνέχεια πατήστε Αποθήκευση.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>NetworkParameters</name>
    <message>
        <source>Network Parameters</source>
        <translation>Παράμετροι δικτύου</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Διεύθυνση IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Route IP Address:</source>
        <translation>IP δρομολογητή:</translation>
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
        <translation>Θύρα DMX:</translation>
    </message>
</context>
<context>
    <name>NoiseItem</name>
    <message>
        <source>The noise has been changed!</source>
        <translation>Ο θόρυβος άλλαξε!</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Θόρυβος</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ώρα:</translation>
    </message>
</context>
<context>
    <name>OTAUpgradeDlg</name>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>OTA Upgrade</source>
        <translation>Αναβάθμιση OTA</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>ModelId:</source>
        <translation>ModelId:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>EnpointId:</source>
        <translation>EnpointId:</translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation>Διαδρομή αρχείου αναβάθμισης:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>Επιλέξτε τοπικό δίκτυο!</translation>
    </message>
    <message>
        <source>Please select upgrade file!</source>
        <translation>Επιλέξτε αρχείο αναβάθμισης!</translation>
    </message>
    <message>
        <source>The %1 is being upgraded in the background mode!</source>
        <translation>Το %1 αναβαθμίζεται σε λειτουργία παρασκηνίου!</translation>
    </message>
    <message>
        <source>The upgrade file is too large!</source>
        <translation>Το αρχείο αναβάθμισης είναι πολύ μεγάλο!</translation>
    </message>
    <message>
        <source>Prepare for sending ota upgrading file.</source>
        <translation>Προετοιμασία αποστολής αρχείου αναβάθμισης OTA.</translation>
    </message>
    <message>
        <source>Prepare for sending ota upgrading file (Time Out)!</source>
        <translation>Προετοιμασία αποστολής αρχείου αναβάθμισης OTA (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress.</source>
        <translation>Αποστολή αρχείου αναβάθμισης OTA σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Failed to open ota upgrading file!</source>
        <translation>Αποτυχία ανοίγματος αρχείου αναβάθμισης OTA!</translation>
    </message>
    <message>
        <source>The ota upgrading file can not be empty!</source>
        <translation>Το αρχείο αναβάθμισης OTA δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress(%1/%2).</source>
        <translation>Αποστολή αρχείου αναβάθμισης OTA σε εξέλιξη(%1/%2).</translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file.</source>
        <translation>Αναμονή για την αποθήκευση του αρχείου αναβάθμισης OTA από την πύλη.</translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file (Time Out)!</source>
        <translation>Αναμονή για την αποθήκευση του αρχείου αναβάθμισης OTA από την πύλη (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Enable ota upgrading.</source>
        <translation>Ενεργοποίηση αναβάθμισης OTA.</translation>
    </message>
    <message>
        <source>Enable ota upgrading (Time Out)!</source>
        <translation>Ενεργοποίηση αναβάθμισης OTA (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>The gateway will enter background mode to upgrade %1.</source>
        <translation>Η πύλη θα μεταβεί σε λειτουργία παρασκηνίου για την αναβάθμιση του %1.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>%1/%2(background mode).</source>
        <translation>%1/%2(λειτουργία παρασκηνίου).</translation>
    </message>
    <message>
        <source>%1 has been upgraded successfully.</source>
        <translation>Το %1 αναβαθμίστηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Failed to upgrade %1.</source>
        <translation>Αποτυχία αναβάθμισης του %1.</translation>
    </message>
</context>
<context>
    <name>OrvelGalleryDlg</name>
    <message>
        <source>Gallery</source>
        <translation>Συλλογή</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>The picture has not been changed!</source>
        <translation>Η εικόνα δεν έχει αλλάξει!</translation>
    </message>
</context>
<context>
    <name>OrvelMainPictureCtrl</name>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν αναγνωστεί ακόμη,δεν μπορούν να τροποποιηθούν,διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Device</source>
        <translation>&amp;Διαγραφή επιλεγμένης συσκευής</translation>
    </message>
</context>
<context>
    <name>OrvelPagesShowDlg</name>
    <message>
        <source>Edit Main Picture</source>
        <translation>Επεξεργασία κύριας εικόνας</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Modify Main Picture</source>
        <translation>Τροποποίηση κύριας εικόνας</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation>Τα δεδομένα άλλαξαν,θέλετε να τα αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν αναγνωστεί ακόμη,δεν μπορούν να τροποποιηθούν,διαβάστε ξανά!</translation>
    </message>
</context>
<context>
    <name>OtaServer</name>
    <message>
        <source>failed to open firmware.</source>
        <translation>αποτυχία ανοίγματος του υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Device is connected,starting to send firmware...</source>
        <translation>Η συσκευή συνδέθηκε,έναρξη αποστολής υλικολογισμικού...</translation>
    </message>
    <message>
        <source>failed to read firmware.</source>
        <translation>αποτυχία ανάγνωσης του υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Firmware data sent completely. Waiting for disconnect...</source>
        <translation>Τα δεδομένα υλικολογισμικού στάλθηκαν πλήρως. Αναμονή αποσύνδεσης...</translation>
    </message>
    <message>
        <source>socket error: %1</source>
        <translation>σφάλμα υποδοχής (socket): %1</translation>
    </message>
    <message>
        <source>the server has been closed.</source>
        <translation>ο διακομιστής έκλεισε.</translation>
    </message>
    <message>
        <source>the device stopped responding.</source>
        <translation>η συσκευή σταμάτησε να αποκρίνεται.</translation>
    </message>
</context>
<context>
    <name>OtherTemplate2</name>
    <message>
        <source>TRV Gateway</source>
        <translation>Πύλη (gateway) TRV</translation>
    </message>
    <message>
        <source>Reset TRV Gateway</source>
        <translation>Επαναφορά πύλης (gateway) TRV</translation>
    </message>
    <message>
        <source>Refresh All TRV Devices</source>
        <translation>Ανανέωση όλων των συσκευών TRV</translation>
    </message>
    <message>
        <source>TRV Channels</source>
        <translation>Κανάλια TRV</translation>
    </message>
    <message>
        <source>Save Comment</source>
        <translation>Αποθήκευση σχολίου</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>TRV NO.</source>
        <translation>Αρ. TRV</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Χρήση</translation>
    </message>
    <message>
        <source>TRV ID</source>
        <translation>ID TRV</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID προϊόντος</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Setting Temperature(°C)</source>
        <translation>Θερμοκρασία ρύθμισης(°C)</translation>
    </message>
    <message>
        <source>Room Temperature(°C)</source>
        <translation>Θερμοκρασία χώρου(°C)</translation>
    </message>
    <message>
        <source>Battery Voltage(V)</source>
        <translation>Τάση μπαταρίας(V)</translation>
    </message>
    <message>
        <source>Please select the item you want to delete!</source>
        <translation>Επιλέξτε το στοιχείο που θέλετε να διαγράψετε!</translation>
    </message>
</context>
<context>
    <name>OtherTemplate3</name>
    <message>
        <source>AC Mode</source>
        <translation>Λειτουργία κλιματιστικού</translation>
    </message>
    <message>
        <source>(S)</source>
        <translation>(S)</translation>
    </message>
    <message>
        <source>Unit Protection</source>
        <translation>Προστασία μονάδας</translation>
    </message>
    <message>
        <source>Mode Protection Delay:</source>
        <translation>Καθυστέρηση προστασίας λειτουργίας:</translation>
    </message>
    <message>
        <source>Mode Off Delay:</source>
        <translation>Καθυστέρηση απενεργοποίησης λειτουργίας:</translation>
    </message>
    <message>
        <source>Please select mode off delay!</source>
        <translation>Επιλέξτε καθυστέρηση απενεργοποίησης λειτουργίας!</translation>
    </message>
    <message>
        <source>Mode On Delay:</source>
        <translation>Καθυστέρηση ενεργοποίησης λειτουργίας:</translation>
    </message>
    <message>
        <source>Please select mode on delay!</source>
        <translation>Επιλέξτε καθυστέρηση ενεργοποίησης λειτουργίας!</translation>
    </message>
    <message>
        <source>FAN On Delay:</source>
        <translation>Καθυστέρηση ενεργοποίησης ανεμιστήρα:</translation>
    </message>
    <message>
        <source>Please select fan on delay!</source>
        <translation>Επιλέξτε καθυστέρηση ενεργοποίησης ανεμιστήρα!</translation>
    </message>
    <message>
        <source>VAV Opening Voltage Setting</source>
        <translation>Ρύθμιση τάσης ανοίγματος VAV</translation>
    </message>
    <message>
        <source>High:</source>
        <translation>Υψηλή:</translation>
    </message>
    <message>
        <source>Please select high voltage!</source>
        <translation>Επιλέξτε υψηλή τάση!</translation>
    </message>
    <message>
        <source>Medium:</source>
        <translation>Μεσαία:</translation>
    </message>
    <message>
        <source>Please select medium voltage!</source>
        <translation>Επιλέξτε μεσαία τάση!</translation>
    </message>
    <message>
        <source>Low:</source>
        <translation>Χαμηλή:</translation>
    </message>
    <message>
        <source>Please select low voltage!</source>
        <translation>Επιλέξτε χαμηλή τάση!</translation>
    </message>
    <message>
        <source>(V)</source>
        <translation>(V)</translation>
    </message>
    <message>
        <source>CPH Time Setting</source>
        <translation>Ρύθμιση χρόνου CPH</translation>
    </message>
    <message>
        <source>CPH Time:</source>
        <translation>Χρόνος CPH:</translation>
    </message>
    <message>
        <source>(1 means continuous opening)</source>
        <translation>(1 σημαίνει συνεχές άνοιγμα)</translation>
    </message>
    <message>
        <source>AUX Relay:AUX(*W2)HEAT2/AUX(*Y2)COOL2</source>
        <translation>Βοηθητικό ρελέ:AUX(*W2)HEAT2/AUX(*Y2)COOL2</translation>
    </message>
    <message>
        <source>Typical Recommended CPH Values</source>
        <translation>Τυπικές συνιστώμενες τιμές CPH</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Ψύξη</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Θέρμανση</translation>
    </message>
    <message>
        <source>Cool2</source>
        <translation>Ψύξη2</translation>
    </message>
    <message>
        <source>Heat2</source>
        <translation>Θέρμανση2</translation>
    </message>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>Reverse Valve O/B</source>
        <translation>Βαλβίδα αναστροφής O/B</translation>
    </message>
    <message>
        <source>Please select ac mode function switch%1!</source>
        <translation>Επιλέξτε διακόπτη λειτουργίας κλιματιστικού%1!</translation>
    </message>
    <message>
        <source>Switch%1(Sequence Running Time(min))</source>
        <translation>Διακόπτης%1(Χρόνος εκτέλεσης ακολουθίας(min))</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Please select ac mode %1 switch%2!</source>
        <translation>Επιλέξτε διακόπτη%2 λειτουργίας κλιματιστικού %1!</translation>
    </message>
</context>
<context>
    <name>OtherTemplate5</name>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Motionless</source>
        <translation>Ακινησία</translation>
    </message>
    <message>
        <source>Action Type:</source>
        <translation>Τύπος ενέργειας:</translation>
    </message>
    <message>
        <source>Report Time Delay</source>
        <translation>Καθυστέρηση αναφοράς</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Χρόνος καθυστέρησης:</translation>
    </message>
    <message>
        <source>(S)</source>
        <translation>(S)</translation>
    </message>
    <message>
        <source>Action Time Delay</source>
        <translation>Καθυστέρηση ενέργειας</translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation>Χρόνος καθυστέρησης(hh:mm:ss):</translation>
    </message>
    <message>
        <source>Object Of Current Action Type</source>
        <translation>Αντικείμενο τρέχοντος τύπου ενέργειας</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Input Object NO From</source>
        <translation>Εισαγωγή αρ. αντικειμένου από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Please select motionless action type!</source>
        <translation>Επιλέξτε τύπο ενέργειας ακινησίας!</translation>
    </message>
</context>
<context>
    <name>PageHomepageBMSInformation</name>
    <message>
        <source>0-10V Input</source>
        <translation>Είσοδος 0-10V</translation>
    </message>
    <message>
        <source>4-20mA Input</source>
        <translation>Είσοδος 4-20mA</translation>
    </message>
    <message>
        <source>Temperature Sensor</source>
        <translation>Αισθητήρας θερμοκρασίας</translation>
    </message>
    <message>
        <source>Digital Input</source>
        <translation>Ψηφιακή είσοδος</translation>
    </message>
    <message>
        <source>Digital Output</source>
        <translation>Ψηφιακή έξοδος</translation>
    </message>
    <message>
        <source>Analog Output</source>
        <translation>Αναλογική έξοδος</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Εικονίδιο</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Μονάδα</translation>
    </message>
    <message>
        <source>Measure Low</source>
        <translation>Χαμηλή μέτρηση</translation>
    </message>
    <message>
        <source>Measure High</source>
        <translation>Υψηλή μέτρηση</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Ελάχιστη τιμή</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Μέγιστη τιμή</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
    <message>
        <source>Please input a valid range value!</source>
        <translation>Εισαγάγετε έγκυρο εύρος τιμών!</translation>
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
        <translation>Συσκευές</translation>
    </message>
    <message>
        <source>3 Phase Meter</source>
        <translation>Τριφασικός μετρητής</translation>
    </message>
    <message>
        <source>Data Source </source>
        <translation>Πηγή δεδομένων </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Grade Price</source>
        <translation>Κλιμακωτή τιμή</translation>
    </message>
    <message>
        <source>Tier Power Level(KWH)</source>
        <translation>Επίπεδο κλιμακίου ισχύος(KWH)</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
</context>
<context>
    <name>PageHomepageSecurity</name>
    <message>
        <source>Change Password</source>
        <translation>Αλλαγή κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation>Μονάδα ασφαλείας</translation>
    </message>
    <message>
        <source>Zone NO</source>
        <translation>Αρ. ζώνης</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Αισθητήρας</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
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
        <translation>ΚΙΝΗΣΗ</translation>
    </message>
    <message>
        <source>Dry Contact Type </source>
        <translation>Τύπος ξηρής επαφής </translation>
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
        <translation>ΧΩΡΙΣ ΚΙΝΗΣΗ</translation>
    </message>
</context>
<context>
    <name>PageHomepageWaterManagerInformation</name>
    <message>
        <source>Water Meter</source>
        <translation>Μετρητής νερού</translation>
    </message>
    <message>
        <source>Water Temp</source>
        <translation>Θερμοκρασία νερού</translation>
    </message>
    <message>
        <source>Water Tank</source>
        <translation>Δεξαμενή νερού</translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation>Αντλία νερού</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Τάση</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ρεύμα</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Min Capacity</source>
        <translation>Ελάχιστη χωρητικότητα</translation>
    </message>
    <message>
        <source>Max Capacity</source>
        <translation>Μέγιστη χωρητικότητα</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Μονάδα</translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation>Ελάχιστη τιμή</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>Μέγιστη τιμή</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
    <message>
        <source>Please input a valid range value!</source>
        <translation>Εισαγάγετε έγκυρο εύρος τιμών!</translation>
    </message>
</context>
<context>
    <name>PageHomepageWeatherStation</name>
    <message>
        <source>Local</source>
        <translation>Τοπικό</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Διακομιστής</translation>
    </message>
    <message>
        <source>Data Source </source>
        <translation>Πηγή δεδομένων </translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Διεύθυνση MAC</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Server IP/Domain Name</source>
        <translation>IP/Όνομα τομέα διακομιστή</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerApplianceInformation</name>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerEdit</name>
    <message>
        <source>Room Name</source>
        <translation>Όνομα δωματίου</translation>
    </message>
    <message>
        <source>Room Picture</source>
        <translation>Εικόνα δωματίου</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>Κλιματιστικό</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Ενδοδαπέδια θέρμανση</translation>
    </message>
    <message>
        <source>Motors</source>
        <translation>Μοτέρ</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Πολυμέσα</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Διαθέσεις</translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation>Οικιακή συσκευή</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerLightingInformation</name>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Προσαρμογή</translation>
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
        <translation>Σκηνή</translation>
    </message>
    <message>
        <source>Dali DT8</source>
        <translation>Dali DT8</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Ζώνη</translation>
    </message>
    <message>
        <source>W Channel</source>
        <translation>Κανάλι W</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMedia</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Media Devices</source>
        <translation>Συσκευές πολυμέσων</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMediaManualRemote</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation>Χειροκίνητο τηλεχειριστήριο</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMoodsInformation</name>
    <message>
        <source>Lighting</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>Please add light</source>
        <translation>Προσθέστε φωτισμό</translation>
    </message>
    <message>
        <source>AC 1</source>
        <translation>Κλιματιστικό 1</translation>
    </message>
    <message>
        <source>Please add ac 1</source>
        <translation>Προσθέστε κλιματιστικό 1</translation>
    </message>
    <message>
        <source>AC 2</source>
        <translation>Κλιματιστικό 2</translation>
    </message>
    <message>
        <source>Please add ac 2</source>
        <translation>Προσθέστε κλιματιστικό 2</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Ενδοδαπέδια θέρμανση</translation>
    </message>
    <message>
        <source>Please add floor heat</source>
        <translation>Προσθέστε ενδοδαπέδια θέρμανση</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Please add music</source>
        <translation>Προσθέστε μουσική</translation>
    </message>
    <message>
        <source>Motors</source>
        <translation>Μοτέρ</translation>
    </message>
    <message>
        <source>Please add motor</source>
        <translation>Προσθέστε μοτέρ</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMotorInformation</name>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation>Διακόπτης κουρτίνας/Παλαιό μοτέρ Q9</translation>
    </message>
    <message>
        <source>Blinds QV480</source>
        <translation>Περσίδες QV480</translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation>Μοτέρ με ανάδραση θέσης</translation>
    </message>
    <message>
        <source>Kez Relays/Shutters</source>
        <translation>Ρελέ/Ρολά Kez</translation>
    </message>
    <message>
        <source>3rd Party Serial Motor</source>
        <translation>Σειριακό μοτέρ τρίτου κατασκευαστή</translation>
    </message>
    <message>
        <source>Motors With 3 Relays Controlers</source>
        <translation>Μοτέρ με ελεγκτές 3 ρελέ</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Disconnect To Stop</source>
        <translation>Αποσύνδεση για διακοπή</translation>
    </message>
    <message>
        <source>Connect To Stop</source>
        <translation>Σύνδεση για διακοπή</translation>
    </message>
    <message>
        <source>Exchange The Command</source>
        <translation>Εναλλαγή της εντολής</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Stop Connect</source>
        <translation>Διακοπή σύνδεσης</translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMusic</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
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
        <translation>Επιλογή μουσικής</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
</context>
<context>
    <name>PageSettingAbout</name>
    <message>
        <source>The phone app is our free application for the remote control of smart products; see its privacy statement for how it treats your data.</source>
        <translation>Η εφαρμογή τηλεφώνου είναι η δωρεάν εφαρμογή μας για τον απομακρυσμένο έλεγχο έξυπνων προϊόντων· δείτε τη δήλωση απορρήτου της για τον τρόπο επεξεργασίας των δεδομένων σας.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>Vendor/Agent Information</source>
        <translation>Πληροφορίες προμηθευτή/αντιπροσώπου</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation>Έκδοση βάσης δεδομένων</translation>
    </message>
    <message>
        <source>Database Information</source>
        <translation>Πληροφορίες βάσης δεδομένων</translation>
    </message>
</context>
<context>
    <name>PageSettingChangeDeviceAddress</name>
    <message>
        <source>Please input the complete content</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο</translation>
    </message>
    <message>
        <source>The ID must be between 1 and 254!</source>
        <translation>Το ID πρέπει να είναι από 1 έως 254!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
    <message>
        <source>Change successfully</source>
        <translation>Η αλλαγή ολοκληρώθηκε με επιτυχία</translation>
    </message>
</context>
<context>
    <name>PageSettingHomepage</name>
    <message>
        <source>Moods</source>
        <translation>Διαθέσεις</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>Energy Meter</source>
        <translation>Μετρητής ενέργειας</translation>
    </message>
    <message>
        <source>Weather Station</source>
        <translation>Μετεωρολογικός σταθμός</translation>
    </message>
    <message>
        <source>Health Sensor</source>
        <translation>Αισθητήρας υγείας</translation>
    </message>
    <message>
        <source>Homepage Devices</source>
        <translation>Συσκευές αρχικής σελίδας</translation>
    </message>
    <message>
        <source>Water Manager</source>
        <translation>Διαχείριση νερού</translation>
    </message>
    <message>
        <source>BMS</source>
        <translation>BMS</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Εξοπλισμός</translation>
    </message>
</context>
<context>
    <name>PageSettingNetwork</name>
    <message>
        <source>Enable device join,you need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software!</source>
        <translation>Ενεργοποίηση σύνδεσης συσκευών,πρέπει να πατήσετε το πλήκτρο PRG της μονάδας για 7 δευτερόλεπτα ώστε να αποθηκευτούν οι νέες ρυθμίσεις δικτύου από το λογισμικό!</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP διακομιστή</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>allows to connect via moblie network</source>
        <translation>επιτρέπει τη σύνδεση μέσω δικτύου κινητής τηλεφωνίας</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Παλαιό</translation>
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
        <translation>Επιλογές δικτύου έργου</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Όνομα έργου</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>Διεύθυνση MAC:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Domain Name(By Router)</source>
        <translation>Όνομα τομέα(μέσω δρομολογητή)</translation>
    </message>
    <message>
        <source>Device refresh network connection options</source>
        <translation>Επιλογές ανανέωσης σύνδεσης δικτύου συσκευής</translation>
    </message>
    <message>
        <source>Server request options</source>
        <translation>Επιλογές αιτημάτων διακομιστή</translation>
    </message>
    <message>
        <source>This save will also synchronize the modification of information in the device</source>
        <translation>Αυτή η αποθήκευση θα συγχρονίσει και την τροποποίηση των πληροφοριών στη συσκευή</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>Η αποθήκευση ολοκληρώθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>Εισαγάγετε διεύθυνση IP διακομιστή!</translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation>Εισαγάγετε όνομα τομέα!</translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation>Το μήκος του κωδικού πρόσβασης είναι 4 χαρακτήρες,εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation>Ο συγχρονισμός ολοκληρώθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>Failed to change project!</source>
        <translation>Αποτυχία αλλαγής έργου!</translation>
    </message>
    <message>
        <source>Change project successfully</source>
        <translation>Η αλλαγή έργου ολοκληρώθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>The password can only hold printable ASCII characters (letters, digits, space and symbols), please input again!</source>
        <translation>Ο κωδικός πρόσβασης μπορεί να περιέχει μόνο εκτυπώσιμους χαρακτήρες ASCII (γράμματα, ψηφία, κενό και σύμβολα),εισαγάγετε ξανά!</translation>
    </message>
</context>
<context>
    <name>PageSettingProject</name>
    <message>
        <source>Add Project</source>
        <translation>Προσθήκη έργου</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation>Το όνομα του έργου δεν είναι έγκυρο!</translation>
    </message>
    <message>
        <source>Please select database!</source>
        <translation>Επιλέξτε βάση δεδομένων!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Compressed Files(*.zip)</source>
        <translation>Συμπιεσμένα αρχεία(*.zip)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>The imported compressed file is invalid.</source>
        <translation>Το εισαγόμενο συμπιεσμένο αρχείο δεν είναι έγκυρο.</translation>
    </message>
    <message>
        <source>Failed to import the projects!</source>
        <translation>Αποτυχία εισαγωγής των έργων!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Failed to create the project database!</source>
        <translation>Αποτυχία δημιουργίας της βάσης δεδομένων του έργου!</translation>
    </message>
    <message>
        <source>Failed to pack the projects!</source>
        <translation>Αποτυχία συμπίεσης των έργων!</translation>
    </message>
</context>
<context>
    <name>PageSettingProjectInformation</name>
    <message>
        <source>Project Name</source>
        <translation>Όνομα έργου</translation>
    </message>
    <message>
        <source>Electricity Price</source>
        <translation>Τιμή ηλεκτρικής ενέργειας</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Τοποθεσία</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Χώρα</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Πόλη</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation>Το όνομα του έργου δεν είναι έγκυρο!</translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation>Το όνομα του έργου υπάρχει ήδη</translation>
    </message>
    <message>
        <source>Failed to rename the project!</source>
        <translation>Αποτυχία μετονομασίας του έργου!</translation>
    </message>
</context>
<context>
    <name>PageSettingRoomManager</name>
    <message>
        <source>Are you sure to delete room %1 and all the information associated with it?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να διαγράψετε το δωμάτιο %1 και όλες τις πληροφορίες που σχετίζονται με αυτό;</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
</context>
<context>
    <name>PictureCell</name>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
</context>
<context>
    <name>PictureCells</name>
    <message>
        <source>Image Files(*.bmp *.png *.gif *.jpg)</source>
        <translation>Αρχεία εικόνας(*.bmp *.png *.gif *.jpg)</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>Αυτή η σελίδα δεν είναι ακόμη διαθέσιμη σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Έκδοση υλικολογισμικού:</translation>
    </message>
</context>
<context>
    <name>ProjectAddDlg</name>
    <message>
        <source>Project Add</source>
        <translation>Προσθήκη έργου</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Προσθήκη έργου</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Please enter the complete content</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο</translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation>Το όνομα του έργου υπάρχει ήδη</translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation>Το όνομα του έργου δεν είναι έγκυρο!</translation>
    </message>
</context>
<context>
    <name>ProjectDialog</name>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Zone NO</source>
        <translation>Αρ. ζώνης</translation>
    </message>
    <message>
        <source>The project list (project.xml) could not be read!</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της λίστας έργων (project.xml)!</translation>
    </message>
</context>
<context>
    <name>ProjectDownloadDlg</name>
    <message>
        <source>Project Download</source>
        <translation>Λήψη έργου</translation>
    </message>
    <message>
        <source>Enter the code from sending device</source>
        <translation>Εισαγάγετε τον κωδικό από τη συσκευή αποστολής</translation>
    </message>
    <message>
        <source>Download Server</source>
        <translation>Λήψη από διακομιστή</translation>
    </message>
    <message>
        <source>Download Device</source>
        <translation>Λήψη από συσκευή</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
    <message>
        <source>Invalid code,please input new value!</source>
        <translation>Μη έγκυρος κωδικός,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Downloading...,please wait a moment</source>
        <translation>Λήψη σε εξέλιξη...,παρακαλώ περιμένετε λίγο</translation>
    </message>
    <message>
        <source>Failed to open file!</source>
        <translation>Αποτυχία ανοίγματος αρχείου!</translation>
    </message>
    <message>
        <source>Failed to start server(%1:%2)!</source>
        <translation>Αποτυχία εκκίνησης διακομιστή(%1:%2)!</translation>
    </message>
    <message>
        <source>Receive the data successfully.</source>
        <translation>Τα δεδομένα ελήφθησαν με επιτυχία.</translation>
    </message>
    <message>
        <source>The receiving database is invalid.</source>
        <translation>Η ληφθείσα βάση δεδομένων δεν είναι έγκυρη.</translation>
    </message>
    <message>
        <source>Failed to import the projects!</source>
        <translation>Αποτυχία εισαγωγής των έργων!</translation>
    </message>
</context>
<context>
    <name>ProjectPlatform</name>
    <message>
        <source>Project Setting</source>
        <translation>Ρυθμίσεις έργου</translation>
    </message>
    <message>
        <source>Rooms Manager</source>
        <translation>Διαχείριση δωματίων</translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation>Κοινή σκηνή</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Διεύθυνση συσκευής</translation>
    </message>
    <message>
        <source>Network Setting</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Homepage Setting</source>
        <translation>Ρυθμίσεις αρχικής σελίδας</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>Πληροφορίες έργου</translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation>Επεξεργασία δωματίου</translation>
    </message>
    <message>
        <source>RoomManager Light Information</source>
        <translation>Πληροφορίες φωτισμού διαχείρισης δωματίων</translation>
    </message>
    <message>
        <source>AC Information</source>
        <translation>Πληροφορίες κλιματιστικού</translation>
    </message>
    <message>
        <source>Floor Heat Information</source>
        <translation>Πληροφορίες ενδοδαπέδιας θέρμανσης</translation>
    </message>
    <message>
        <source>Motor Information</source>
        <translation>Πληροφορίες μοτέρ</translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation>Χειροκίνητο τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Sensor Information</source>
        <translation>Πληροφορίες αισθητήρα</translation>
    </message>
    <message>
        <source>RoomManager Moods Information</source>
        <translation>Πληροφορίες διαθέσεων διαχείρισης δωματίων</translation>
    </message>
    <message>
        <source>RoomManager Diy Command</source>
        <translation>Προσαρμοσμένη εντολή διαχείρισης δωματίων</translation>
    </message>
    <message>
        <source>Homepage Moods Information</source>
        <translation>Πληροφορίες διαθέσεων αρχικής σελίδας</translation>
    </message>
    <message>
        <source>Homepage Diy Command</source>
        <translation>Προσαρμοσμένη εντολή αρχικής σελίδας</translation>
    </message>
    <message>
        <source>Appliance Information</source>
        <translation>Πληροφορίες οικιακής συσκευής</translation>
    </message>
    <message>
        <source>Health Sensor Information</source>
        <translation>Πληροφορίες αισθητήρα υγείας</translation>
    </message>
    <message>
        <source>Water Manager Information</source>
        <translation>Πληροφορίες διαχείρισης νερού</translation>
    </message>
    <message>
        <source>BMS Information</source>
        <translation>Πληροφορίες BMS</translation>
    </message>
    <message>
        <source>Homepage Light Information</source>
        <translation>Πληροφορίες φωτισμού αρχικής σελίδας</translation>
    </message>
    <message>
        <source>Equipment Information</source>
        <translation>Πληροφορίες εξοπλισμού</translation>
    </message>
    <message>
        <source>Project Config</source>
        <translation>Ρυθμίσεις έργου</translation>
    </message>
    <message>
        <source>Failed to change project!</source>
        <translation>Αποτυχία αλλαγής έργου!</translation>
    </message>
    <message>
        <source>Change project successfully</source>
        <translation>Η αλλαγή έργου ολοκληρώθηκε με επιτυχία</translation>
    </message>
</context>
<context>
    <name>ProjectRowWriter</name>
    <message>
        <source>The project could not be updated: %1</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του έργου: %1</translation>
    </message>
    <message>
        <source>%1 gave up the homepage.</source>
        <translation>%1 παραχώρησε την αρχική σελίδα.</translation>
    </message>
    <message>
        <source>%1 gave up the room %2.</source>
        <translation>%1 παραχώρησε το δωμάτιο %2.</translation>
    </message>
</context>
<context>
    <name>ProjectRows</name>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>Zone %1 of %2-%3</source>
        <translation>Ζώνη %1 της %2-%3</translation>
    </message>
    <message>
        <source>Nothing was saved: the project holds %1 of one thing.</source>
        <translation>Δεν αποθηκεύτηκε τίποτα: το έργο έχει %1 για ένα και το αυτό.</translation>
    </message>
    <message>
        <source>The security module %1</source>
        <translation>Η μονάδα ασφαλείας %1</translation>
    </message>
    <message>
        <source>Nothing was saved: channel %1 is on the homepage already as tbl_project_light row %2; its light stays in %3.</source>
        <translation>Δεν αποθηκεύτηκε τίποτα: το κανάλι %1 είναι ήδη στην αρχική σελίδα ως γραμμή %2 του tbl_project_light· ο φωτισμός του μένει στο %3.</translation>
    </message>
    <message>
        <source>The number of lights in the homepage exceeds the limit(12)!</source>
        <translation>Ο αριθμός φωτιστικών στην αρχική σελίδα υπερβαίνει το όριο(12)!</translation>
    </message>
</context>
<context>
    <name>ProjectSelectDlg</name>
    <message>
        <source>Project Select</source>
        <translation>Επιλογή έργου</translation>
    </message>
</context>
<context>
    <name>ProjectUploadDlg</name>
    <message>
        <source>Project Upload</source>
        <translation>Αποστολή έργου</translation>
    </message>
    <message>
        <source>Please select upload method</source>
        <translation>Επιλέξτε μέθοδο αποστολής</translation>
    </message>
    <message>
        <source>Send To Server</source>
        <translation>Αποστολή στον διακομιστή</translation>
    </message>
    <message>
        <source>Send To Other Device</source>
        <translation>Αποστολή σε άλλη συσκευή</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Code:%1</source>
        <translation>Κωδικός:%1</translation>
    </message>
    <message>
        <source>Failed to pack the projects!</source>
        <translation>Αποτυχία συμπίεσης των έργων!</translation>
    </message>
    <message>
        <source>Uploading...,please wait a moment</source>
        <translation>Αποστολή σε εξέλιξη...,παρακαλώ περιμένετε λίγο</translation>
    </message>
    <message>
        <source>Enter this code in receiving device</source>
        <translation>Εισαγάγετε αυτόν τον κωδικό στη συσκευή λήψης</translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation>Αποστολή σε %1</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>επιτυχία.</translation>
    </message>
</context>
<context>
    <name>PublicSceneDlg</name>
    <message>
        <source>Public Scene</source>
        <translation>Κοινή σκηνή</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>Όνομα σκηνής</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
</context>
<context>
    <name>PublicSceneTemplate0</name>
    <message>
        <source>Channel Scene Setting</source>
        <translation>Ρύθμιση σκηνής καναλιών</translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation>Αρ. σκηνής:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Channel List Information</source>
        <translation>Πληροφορίες λίστας καναλιών</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Δωμάτιο</translation>
    </message>
    <message>
        <source>Synchronously Modify Action</source>
        <translation>Σύγχρονη τροποποίηση ενέργειας</translation>
    </message>
    <message>
        <source>Synchronously Modify State</source>
        <translation>Σύγχρονη τροποποίηση κατάστασης</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>PushAlarmPage</name>
    <message>
        <source>External App Address Information</source>
        <translation>Πληροφορίες διεύθυνσης εξωτερικής εφαρμογής</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Message Content</source>
        <translation>Περιεχόμενο μηνύματος</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto Patch A</source>
        <translation>Αυτόματη αντιστοίχιση A</translation>
    </message>
    <message>
        <source>Auto Patch B</source>
        <translation>Αυτόματη αντιστοίχιση B</translation>
    </message>
    <message>
        <source>Local IR Code</source>
        <translation>Τοπικός κωδικός IR</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>In the area settings, you will divide your dimmer or relay channels into different areas according to your project installation.Each area will have its own scenes and sequences. For example, if you have an apartment with 2 bedrooms and all of its channels are connected to the same dimmer, then you can divide the dimmer channels into 2 areas, type a name for each area, and later you can set the scenes and sequences for each area separately.</source>
        <translation>Στις ρυθμίσεις ζωνών, χωρίζετε τα κανάλια των ρυθμιστών φωτισμού (dimmer) ή των ρελέ σε διαφορετικές ζώνες σύμφωνα με την εγκατάσταση του έργου σας.Κάθε ζώνη θα έχει τις δικές της σκηνές και ακολουθίες. Για παράδειγμα, αν έχετε ένα διαμέρισμα με 2 υπνοδωμάτια και όλα τα κανάλια του είναι συνδεδεμένα στον ίδιο ρυθμιστή φωτισμού (dimmer), μπορείτε να χωρίσετε τα κανάλια του σε 2 ζώνες, να δώσετε όνομα σε κάθε ζώνη και αργότερα να ρυθμίσετε τις σκηνές και τις ακολουθίες κάθε ζώνης χωριστά.</translation>
    </message>
    <message>
        <source>-	Double-click on any dimmer or relay on the list.</source>
        <translation>-	Κάντε διπλό κλικ σε οποιονδήποτε ρυθμιστή φωτισμού (dimmer) ή ρελέ της λίστας.</translation>
    </message>
    <message>
        <source>-	Go to the Area tab.</source>
        <translation>-	Μεταβείτε στην καρτέλα Ζώνη.</translation>
    </message>
    <message>
        <source>-	Press Area Setup.</source>
        <translation>-	Πατήστε Ρύθμιση ζωνών.</translation>
    </message>
    <message>
        <source>-	By default, all channels are included in Area 1. Remove the channels that do not belong to this area by checking them and pressing the Left Arrow.</source>
        <translation>-	Από προεπιλογή, όλα τα κανάλια περιλαμβάνονται στη Ζώνη 1. Αφαιρέστε τα κανάλια που δεν ανήκουν σε αυτή τη ζώνη επιλέγοντάς τα και πατώντας το αριστερό βέλος.</translation>
    </message>
    <message>
        <source>-	Press Create Area to add a new area.</source>
        <translation>-	Πατήστε Δημιουργία ζώνης για να προσθέσετε νέα ζώνη.</translation>
    </message>
    <message>
        <source>-	Insert the remaining channels into this area by pressing the Right Arrow.</source>
        <translation>-	Εισαγάγετε τα υπόλοιπα κανάλια σε αυτή τη ζώνη πατώντας το δεξί βέλος.</translation>
    </message>
    <message>
        <source>-	When you have created all of your areas and assigned channels to them, press Save and then Exit to close your area settings.</source>
        <translation>-	Όταν δημιουργήσετε όλες τις ζώνες και αντιστοιχίσετε κανάλια σε αυτές, πατήστε Αποθήκευση και μετά Έξοδος για να κλείσετε τις ρυθμίσεις ζωνών.</translation>
    </message>
    <message>
        <source>-	Press Area Comments and edit your area names; then press Save and Exit.</source>
        <translation>-	Πατήστε Σχόλια ζωνών και επεξεργαστείτε τα ονόματα των ζωνών· στη συνέχεια πατήστε Αποθήκευση και Έξοδος.</translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>Ανεμιστήρας</translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation>Μοτέρ με ανάδραση θέσης</translation>
    </message>
    <message>
        <source>Kez Relays/Shutters</source>
        <translation>Ρελέ/Ρολά Kez</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>To last status before power off</source>
        <translation>Στην τελευταία κατάσταση πριν τη διακοπή ρεύματος</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>On/Off Channel</source>
        <translation>Κανάλι On/Off</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>The temperature has been changed!</source>
        <translation>Η θερμοκρασία άλλαξε!</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Σημαία</translation>
    </message>
    <message>
        <source>The flag has been changed!</source>
        <translation>Η σημαία άλλαξε!</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Τάση</translation>
    </message>
    <message>
        <source>The voltage has been changed!</source>
        <translation>Η τάση άλλαξε!</translation>
    </message>
    <message>
        <source>Live Consumption</source>
        <translation>Τρέχουσα κατανάλωση</translation>
    </message>
    <message>
        <source>The live consumption has been changed!</source>
        <translation>Η τρέχουσα κατανάλωση άλλαξε!</translation>
    </message>
    <message>
        <source>Monthly Consumption</source>
        <translation>Μηνιαία κατανάλωση</translation>
    </message>
    <message>
        <source>The monthly consumption has been changed!</source>
        <translation>Η μηνιαία κατανάλωση άλλαξε!</translation>
    </message>
    <message>
        <source>Single-Phase Meter</source>
        <translation>Μονοφασικός μετρητής</translation>
    </message>
    <message>
        <source>Three-Phase Meter</source>
        <translation>Τριφασικός μετρητής</translation>
    </message>
    <message>
        <source>Single/Three-Phase Meter</source>
        <translation>Μονοφασικός/Τριφασικός μετρητής</translation>
    </message>
    <message>
        <source>ONE PHASE</source>
        <translation>ΜΟΝΟΦΑΣΙΚΟ</translation>
    </message>
    <message>
        <source>THREE PHASE</source>
        <translation>ΤΡΙΦΑΣΙΚΟ</translation>
    </message>
    <message>
        <source>Phase A Voltage</source>
        <translation>Τάση φάσης A</translation>
    </message>
    <message>
        <source>The phase A voltage has been changed!</source>
        <translation>Η τάση της φάσης A άλλαξε!</translation>
    </message>
    <message>
        <source>Phase B Voltage</source>
        <translation>Τάση φάσης B</translation>
    </message>
    <message>
        <source>The phase B voltage has been changed!</source>
        <translation>Η τάση της φάσης B άλλαξε!</translation>
    </message>
    <message>
        <source>Phase C Voltage</source>
        <translation>Τάση φάσης C</translation>
    </message>
    <message>
        <source>The phase C voltage has been changed!</source>
        <translation>Η τάση της φάσης C άλλαξε!</translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation>Επίπεδο φωτεινότητας</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Θερμοκρασία χρώματος</translation>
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
        <translation>Λευκό:</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Schedule List Information</source>
        <translation>Πληροφορίες λίστας προγραμμάτων</translation>
    </message>
    <message>
        <source>DND:</source>
        <translation>DND:</translation>
    </message>
    <message>
        <source>Clean:</source>
        <translation>Καθαρισμός:</translation>
    </message>
    <message>
        <source>Laundry:</source>
        <translation>Πλυντήριο:</translation>
    </message>
    <message>
        <source>Clean/Laundry:</source>
        <translation>Καθαρισμός/Πλυντήριο:</translation>
    </message>
    <message>
        <source>Bell:</source>
        <translation>Κουδούνι:</translation>
    </message>
    <message>
        <source>DETECT</source>
        <translation>ΑΝΙΧΝΕΥΣΗ</translation>
    </message>
    <message>
        <source>NO DETECT</source>
        <translation>ΧΩΡΙΣ ΑΝΙΧΝΕΥΣΗ</translation>
    </message>
    <message>
        <source>RF Output Command:</source>
        <translation>Εντολή εξόδου RF:</translation>
    </message>
    <message>
        <source>Scene Resume:</source>
        <translation>Επαναφορά σκηνής:</translation>
    </message>
    <message>
        <source>The scene a dimmer or relay module runs in each area when power returns after a failure; important for dimmers.</source>
        <translation>Η σκηνή που εκτελεί μια μονάδα ρυθμιστή φωτισμού (dimmer) ή ρελέ σε κάθε ζώνη όταν επανέλθει το ρεύμα μετά από διακοπή· σημαντικό για τους ρυθμιστές φωτισμού (dimmer).</translation>
    </message>
    <message>
        <source>Press Scene Resume and choose the scene before power off, or a specific scene number.</source>
        <translation>Πατήστε Επαναφορά σκηνής και επιλέξτε τη σκηνή πριν τη διακοπή ρεύματος ή έναν συγκεκριμένο αριθμό σκηνής.</translation>
    </message>
    <message>
        <source>Scene 0 turns all lights of the area off: advised in residential, not in commercial projects.</source>
        <translation>Η σκηνή 0 σβήνει όλα τα φώτα της ζώνης: συνιστάται σε οικιακά, όχι σε επαγγελματικά έργα.</translation>
    </message>
    <message>
        <source>Scene Setting:</source>
        <translation>Ρύθμιση σκηνών:</translation>
    </message>
    <message>
        <source>Choose the area, type the range From..To and press Confirm.</source>
        <translation>Επιλέξτε τη ζώνη, πληκτρολογήστε το εύρος Από..Έως και πατήστε Επιβεβαίωση.</translation>
    </message>
    <message>
        <source>Press Scene Setup to edit the output brightness and the running (fade) time in minutes and seconds; press Comment to name the scenes.</source>
        <translation>Πατήστε Ρύθμιση σκηνής για να επεξεργαστείτε τη φωτεινότητα εξόδου και τον χρόνο εκτέλεσης (fade) σε λεπτά και δευτερόλεπτα· πατήστε Σχόλιο για να δώσετε όνομα στις σκηνές.</translation>
    </message>
    <message>
        <source>Areas and scenes let one command control many channels. Every area has scene 0, pre-programmed as scene off with all channels at 0%, which cannot be modified.</source>
        <translation>Οι ζώνες και οι σκηνές επιτρέπουν σε μία εντολή να ελέγχει πολλά κανάλια. Κάθε ζώνη έχει τη σκηνή 0, προγραμματισμένη ως σκηνή σβησίματος με όλα τα κανάλια στο 0%, η οποία δεν μπορεί να τροποποιηθεί.</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Επιλογή συσκευών</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Συσκευή:</translation>
    </message>
    <message>
        <source>Sequences are used for light shows, mostly through DMX control, and for other uses such as security.</source>
        <translation>Οι ακολουθίες χρησιμοποιούνται για φωτιστικά εφέ, κυρίως μέσω ελέγχου DMX, και για άλλες χρήσεις όπως η ασφάλεια.</translation>
    </message>
    <message>
        <source>To edit: press the Sequence tab and the Sequence button, select the mode; press Comment to edit the name; press Step to edit the steps: the scene number and the step time in minutes, seconds and milliseconds of each step; press Save and then Exit.</source>
        <translation>Για επεξεργασία: πατήστε την καρτέλα Ακολουθία και το πλήκτρο Ακολουθία, επιλέξτε τη λειτουργία· πατήστε Σχόλιο για να επεξεργαστείτε το όνομα· πατήστε Βήμα για να επεξεργαστείτε τα βήματα: τον αριθμό σκηνής και τον χρόνο βήματος σε λεπτά, δευτερόλεπτα και χιλιοστά του δευτερολέπτου για κάθε βήμα· πατήστε Αποθήκευση και μετά Έξοδος.</translation>
    </message>
    <message>
        <source>Modes: Invalid (not used), Random, Forward and backward, Backward, Forward.</source>
        <translation>Λειτουργίες: Μη έγκυρη (δεν χρησιμοποιείται), Τυχαία, Εμπρός και πίσω, Πίσω, Εμπρός.</translation>
    </message>
    <message>
        <source>Times: Unlimited or 1 to 99. QTY Of Steps: how many steps the sequence runs.</source>
        <translation>Επαναλήψεις: Απεριόριστες ή 1 έως 99. Πλήθος βημάτων: πόσα βήματα εκτελεί η ακολουθία.</translation>
    </message>
    <message>
        <source>Some relay modules and some room-controller modules do not support sequences; most sequences can run in only one area at a time.</source>
        <translation>Ορισμένες μονάδες ρελέ και ορισμένες μονάδες ελεγκτή δωματίου δεν υποστηρίζουν ακολουθίες· οι περισσότερες ακολουθίες μπορούν να εκτελούνται μόνο σε μία ζώνη κάθε φορά.</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>απενεργοποίηση</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 λεπτό</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 λεπτά</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 λεπτά</translation>
    </message>
    <message>
        <source>On White/Off Null</source>
        <translation>On λευκό/Off κανένα</translation>
    </message>
    <message>
        <source>On Orange/Off White</source>
        <translation>On πορτοκαλί/Off λευκό</translation>
    </message>
    <message>
        <source>On White/Off Orange</source>
        <translation>On λευκό/Off πορτοκαλί</translation>
    </message>
    <message>
        <source>On Null/Off White</source>
        <translation>On κανένα/Off λευκό</translation>
    </message>
    <message>
        <source>On Orange/Off Null</source>
        <translation>On πορτοκαλί/Off κανένα</translation>
    </message>
    <message>
        <source>On Blue/Off Null</source>
        <translation>On μπλε/Off κανένα</translation>
    </message>
    <message>
        <source>On Orange/Off Blue</source>
        <translation>On πορτοκαλί/Off μπλε</translation>
    </message>
    <message>
        <source>On White/Off Blue</source>
        <translation>On λευκό/Off μπλε</translation>
    </message>
    <message>
        <source>On Blue/Off White</source>
        <translation>On μπλε/Off λευκό</translation>
    </message>
    <message>
        <source>LED Luminance Setting</source>
        <translation>Ρύθμιση φωτεινότητας LED</translation>
    </message>
    <message>
        <source>LED Showing Method</source>
        <translation>Τρόπος εμφάνισης LED</translation>
    </message>
    <message>
        <source>Lock Screen Delay Time:</source>
        <translation>Χρόνος καθυστέρησης κλειδώματος οθόνης:</translation>
    </message>
    <message>
        <source>Enable Manual Lock</source>
        <translation>Ενεργοποίηση χειροκίνητου κλειδώματος</translation>
    </message>
    <message>
        <source>LED Brightness Reduce Time:</source>
        <translation>Χρόνος μείωσης φωτεινότητας LED:</translation>
    </message>
    <message>
        <source>LED Brightness Min:</source>
        <translation>Ελάχιστη φωτεινότητα LED:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Display Turn Off Time:</source>
        <translation>Χρόνος απενεργοποίησης οθόνης:</translation>
    </message>
    <message>
        <source>LED Brightness Max:</source>
        <translation>Μέγιστη φωτεινότητα LED:</translation>
    </message>
    <message>
        <source>LCD/OLED Turn Off Time:</source>
        <translation>Χρόνος απενεργοποίησης LCD/OLED:</translation>
    </message>
    <message>
        <source>LCD Default Page:</source>
        <translation>Προεπιλεγμένη σελίδα LCD:</translation>
    </message>
    <message>
        <source>Light Page 1</source>
        <translation>Σελίδα φωτισμού 1</translation>
    </message>
    <message>
        <source>Light Page 2</source>
        <translation>Σελίδα φωτισμού 2</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Μοτέρ</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>Κλιματιστικό</translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation>Ενδοδαπέδια θέρμανση</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Διάθεση</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation>Φωτεινότητα LED:</translation>
    </message>
    <message>
        <source>LED-Low-Limit:</source>
        <translation>Κατώτατο όριο LED:</translation>
    </message>
    <message>
        <source>LED-High-Limit:</source>
        <translation>Ανώτατο όριο LED:</translation>
    </message>
    <message>
        <source>Dim LED After:</source>
        <translation>Μείωση φωτεινότητας LED μετά από:</translation>
    </message>
    <message>
        <source>Turn Off Backlight If No In Use:</source>
        <translation>Απενεργοποίηση οπίσθιου φωτισμού όταν δεν χρησιμοποιείται:</translation>
    </message>
    <message>
        <source>Back Light Setting</source>
        <translation>Ρύθμιση οπίσθιου φωτισμού</translation>
    </message>
    <message>
        <source>Dim Back Light After:</source>
        <translation>Μείωση οπίσθιου φωτισμού μετά από:</translation>
    </message>
    <message>
        <source>Back Light Low Limit:</source>
        <translation>Κατώτατο όριο οπίσθιου φωτισμού:</translation>
    </message>
    <message>
        <source>Back Light High Limit:</source>
        <translation>Ανώτατο όριο οπίσθιου φωτισμού:</translation>
    </message>
    <message>
        <source>Back Light Color:</source>
        <translation>Χρώμα οπίσθιου φωτισμού:</translation>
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
        <translation>Ένταση ενδεικτικής λυχνίας</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>Χρώμα LED</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Λευκό</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Πορτοκαλί</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Dim All LED After</source>
        <translation>Μείωση φωτεινότητας όλων των LED μετά από</translation>
    </message>
    <message>
        <source>Button %1:</source>
        <translation>Πλήκτρο %1:</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Δεν χρησιμοποιείται</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>Αρ. ζώνης:</translation>
    </message>
    <message>
        <source>The zone no has existed,please input new value!</source>
        <translation>Ο αρ. ζώνης υπάρχει ήδη,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Dimming Setting</source>
        <translation>Ρύθμιση ρύθμισης φωτισμού (dimming)</translation>
    </message>
    <message>
        <source>Percent Single Click:</source>
        <translation>Ποσοστό μονού κλικ:</translation>
    </message>
    <message>
        <source>Long Press Dimming Speed:</source>
        <translation>Ταχύτητα ρύθμισης φωτισμού με παρατεταμένο πάτημα:</translation>
    </message>
    <message>
        <source>(1 is the fastest,10 is slowest)</source>
        <translation>(1 είναι η ταχύτερη,10 η πιο αργή)</translation>
    </message>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation>Αποσύνδεση δικτύου Zigbee</translation>
    </message>
    <message>
        <source>Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)</source>
        <translation>Συσκευή Zigbee (Πράσινο σημαίνει νέα συσκευή,Κίτρινο σημαίνει αλλαγή κατάστασης συσκευής.)</translation>
    </message>
    <message>
        <source>Read Status From Converter</source>
        <translation>Ανάγνωση κατάστασης από τον μετατροπέα</translation>
    </message>
    <message>
        <source>Channel Linking</source>
        <translation>Σύνδεση καναλιών</translation>
    </message>
    <message>
        <source>Clear New Devices Color</source>
        <translation>Εκκαθάριση χρώματος νέων συσκευών</translation>
    </message>
    <message>
        <source>Clear Changing Devices Color</source>
        <translation>Εκκαθάριση χρώματος συσκευών που αλλάζουν</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Συσκευή αναπαραγωγής ήχου</translation>
    </message>
    <message>
        <source>Audio Matrix</source>
        <translation>Μήτρα ήχου</translation>
    </message>
    <message>
        <source>4-Zone Audio Server</source>
        <translation>Διακομιστής ήχου 4 ζωνών</translation>
    </message>
    <message>
        <source>4-Zone Amplifier</source>
        <translation>Ενισχυτής 4 ζωνών</translation>
    </message>
    <message>
        <source>Please select lock screen delay time!</source>
        <translation>Επιλέξτε χρόνο καθυστέρησης κλειδώματος οθόνης!</translation>
    </message>
    <message>
        <source>Please select led brightness reduce time!</source>
        <translation>Επιλέξτε χρόνο μείωσης φωτεινότητας LED!</translation>
    </message>
    <message>
        <source>Please select type!</source>
        <translation>Επιλέξτε τύπο!</translation>
    </message>
    <message>
        <source>Please select display turn off time!</source>
        <translation>Επιλέξτε χρόνο απενεργοποίησης οθόνης!</translation>
    </message>
    <message>
        <source>Please select dim led after time!</source>
        <translation>Επιλέξτε χρόνο μείωσης φωτεινότητας LED μετά από!</translation>
    </message>
    <message>
        <source>Screen Direction Setting</source>
        <translation>Ρύθμιση προσανατολισμού οθόνης</translation>
    </message>
    <message>
        <source>Horizantal</source>
        <translation>Οριζόντια</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Κατακόρυφη</translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation>Τύπος κουρτίνας:</translation>
    </message>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation>Διακόπτης κουρτίνας/Παλαιό μοτέρ Q9</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Enable Security Function </source>
        <translation>Ενεργοποίηση λειτουργίας ασφαλείας </translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation>Επιλογή λειτουργίας:</translation>
    </message>
    <message>
        <source>24 Hours Active Zone</source>
        <translation>Ζώνη ενεργή 24 ώρες</translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation>Λειτουργία ασφαλείας</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Πυρκαγιά</translation>
    </message>
    <message>
        <source>Panic</source>
        <translation>Πανικός</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ρεύμα</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Αέριο</translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation>Σιωπηλή έκτακτη ανάγκη</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Διακοπές</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Εκτός σπιτιού</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Νύχτα</translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation>Νύχτα με επισκέπτες</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Καθυστέρηση</translation>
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
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Η ρύθμιση της διεπαφής δικτύου θα τροποποιηθεί,θέλετε να την αλλάξετε;<byte value="xd"/>
Πατήστε &apos;Ναι&apos; για χρήση της νέας ρύθμισης.<byte value="xd"/>
Πατήστε &apos;Όχι&apos; για επιστροφή.<byte value="xd"/>
&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input %1!</source>
        <translation>Εισαγάγετε %1!</translation>
    </message>
    <message>
        <source>The meter of %1-%2</source>
        <translation>Ο μετρητής της %1-%2</translation>
    </message>
    <message>
        <source>Meter %1 of %2-%3</source>
        <translation>Ο μετρητής %1 της %2-%3</translation>
    </message>
    <message>
        <source> and </source>
        <translation> και </translation>
    </message>
</context>
<context>
    <name>ROTDeviceAddressConflictDlg</name>
    <message>
        <source>Device is offline and can not be modified.</source>
        <translation>Η συσκευή είναι εκτός σύνδεσης και δεν μπορεί να τροποποιηθεί.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Device Address Conflict</source>
        <translation>Διένεξη διεύθυνσης συσκευής</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>ROTUpgradeDlg</name>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>ROT Upgrade</source>
        <translation>Αναβάθμιση ROT</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Πληροφορίες αρχείου</translation>
    </message>
    <message>
        <source>IAP Version:</source>
        <translation>Έκδοση IAP:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Έκδοση λογισμικού:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Τύπος συσκευής:</translation>
    </message>
    <message>
        <source>Estimated Time:</source>
        <translation>Εκτιμώμενος χρόνος:</translation>
    </message>
    <message>
        <source>Upgrade Information</source>
        <translation>Πληροφορίες αναβάθμισης</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Υλικολογισμικό</translation>
    </message>
    <message>
        <source>Transfer Mode:</source>
        <translation>Τρόπος μεταφοράς:</translation>
    </message>
    <message>
        <source>Operation Type:</source>
        <translation>Τύπος λειτουργίας:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Operation Object:</source>
        <translation>Αντικείμενο λειτουργίας:</translation>
    </message>
    <message>
        <source>Backup File Path:</source>
        <translation>Διαδρομή αρχείου αντιγράφου ασφαλείας:</translation>
    </message>
    <message>
        <source>Restore File Path:</source>
        <translation>Διαδρομή αρχείου επαναφοράς:</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Initialization error,failed to verify device type,do you want to stop?</source>
        <translation>Σφάλμα αρχικοποίησης,αποτυχία επαλήθευσης τύπου συσκευής,θέλετε να διακόψετε;</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Invalid restore file,please select again!</source>
        <translation>Μη έγκυρο αρχείο επαναφοράς,επιλέξτε ξανά!</translation>
    </message>
    <message>
        <source>The upgrade file is too large!</source>
        <translation>Το αρχείο αναβάθμισης είναι πολύ μεγάλο!</translation>
    </message>
    <message>
        <source>failed to convert hex file %1</source>
        <translation>αποτυχία μετατροπής του αρχείου hex %1</translation>
    </message>
    <message>
        <source>failed to open file %1</source>
        <translation>αποτυχία ανοίγματος του αρχείου %1</translation>
    </message>
    <message>
        <source>The restore file path is empty!</source>
        <translation>Η διαδρομή του αρχείου επαναφοράς είναι κενή!</translation>
    </message>
    <message>
        <source>The restore file path is invalid,please select again!</source>
        <translation>Η διαδρομή του αρχείου επαναφοράς δεν είναι έγκυρη,επιλέξτε ξανά!</translation>
    </message>
    <message>
        <source>%1(minutes)</source>
        <translation>%1(λεπτά)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Backup Files(*.bin)</source>
        <translation>Αρχεία αντιγράφου ασφαλείας(*.bin)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Restore Files(*.bin *.hex)</source>
        <translation>Αρχεία επαναφοράς(*.bin *.hex)</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>Επιλέξτε τοπικό δίκτυο!</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Initialization error,the device(%1-%2) is offline.</source>
        <translation>Σφάλμα αρχικοποίησης,η συσκευή(%1-%2) είναι εκτός σύνδεσης.</translation>
    </message>
    <message>
        <source>Initialization error,failed to enter boot loader.</source>
        <translation>Σφάλμα αρχικοποίησης,αποτυχία εισόδου στον boot loader.</translation>
    </message>
    <message>
        <source>Prepare for verifying device type.</source>
        <translation>Προετοιμασία επαλήθευσης τύπου συσκευής.</translation>
    </message>
    <message>
        <source>Enter boot loader.</source>
        <translation>Είσοδος στον boot loader.</translation>
    </message>
    <message>
        <source>Sending restore file in progress.</source>
        <translation>Αποστολή αρχείου επαναφοράς σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Initialization error,failed to write data of verification area,current packet no.%1.</source>
        <translation>Σφάλμα αρχικοποίησης,αποτυχία εγγραφής δεδομένων της περιοχής επαλήθευσης,τρέχον πακέτο αρ.%1.</translation>
    </message>
    <message>
        <source>Sending restore file in progress(%1/%2).</source>
        <translation>Αποστολή αρχείου επαναφοράς σε εξέλιξη(%1/%2).</translation>
    </message>
    <message>
        <source>Restore successfully.</source>
        <translation>Η επαναφορά ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>The backup file path is empty!</source>
        <translation>Η διαδρομή του αρχείου αντιγράφου ασφαλείας είναι κενή!</translation>
    </message>
    <message>
        <source>Backuping data in progress.</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας δεδομένων σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Initialization error,failed to backup data,current packet no.%1.</source>
        <translation>Σφάλμα αρχικοποίησης,αποτυχία αντιγράφου ασφαλείας δεδομένων,τρέχον πακέτο αρ.%1.</translation>
    </message>
    <message>
        <source>Backuping data in progress(%1/%2).</source>
        <translation>Δημιουργία αντιγράφου ασφαλείας δεδομένων σε εξέλιξη(%1/%2).</translation>
    </message>
    <message>
        <source>failed to open file %1.</source>
        <translation>αποτυχία ανοίγματος του αρχείου %1.</translation>
    </message>
    <message>
        <source>Backup successfully.</source>
        <translation>Το αντίγραφο ασφαλείας ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Backup Stopped: The Panel Waits In Its Boot Loader, The Backup File Has Not Been Written!</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας διακόπηκε: το πάνελ περιμένει στον boot loader, το αρχείο αντιγράφου ασφαλείας δεν έχει εγγραφεί!</translation>
    </message>
    <message>
        <source>Restore Stopped: The Panel Waits In Its Boot Loader, None Of The %1 Packets Has Been Sent!</source>
        <translation>Η επαναφορά διακόπηκε: το πάνελ περιμένει στον boot loader, δεν έχει σταλεί κανένα από τα %1 πακέτα!</translation>
    </message>
    <message>
        <source>Restore Stopped: The [%1] Packet Has Not Been Sent, The Panel Holds Part Of An Image!</source>
        <translation>Η επαναφορά διακόπηκε: το πακέτο [%1] δεν έχει σταλεί, το πάνελ περιέχει μέρος μιας εικόνας!</translation>
    </message>
    <message>
        <source>Restore Stopped: The [%1] To [%2] Packets Have Not Been Sent, The Panel Holds Part Of An Image!</source>
        <translation>Η επαναφορά διακόπηκε: τα πακέτα [%1] έως [%2] δεν έχουν σταλεί, το πάνελ περιέχει μέρος μιας εικόνας!</translation>
    </message>
    <message>
        <source>Backup Stopped: The Backup File Has Not Been Written!</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας διακόπηκε: το αρχείο αντιγράφου ασφαλείας δεν έχει εγγραφεί!</translation>
    </message>
    <message>
        <source>Restore Stopped: Nothing Has Been Sent To The Panel!</source>
        <translation>Η επαναφορά διακόπηκε: δεν έχει σταλεί τίποτα στο πάνελ!</translation>
    </message>
</context>
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>System Setting</source>
        <translation>Ρυθμίσεις συστήματος</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Επαναφορά εργοστασιακών ρυθμίσεων</translation>
    </message>
    <message>
        <source>Firmware Version NO:</source>
        <translation>Αρ. έκδοσης υλικολογισμικού:</translation>
    </message>
    <message>
        <source>Basic Setting</source>
        <translation>Βασικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation>Ανίχνευση παρουσίας</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Χρόνος καθυστέρησης:</translation>
    </message>
    <message>
        <source>Report Radar Target Information</source>
        <translation>Αναφορά πληροφοριών στόχου ραντάρ</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
    </message>
    <message>
        <source>The lower the motion and stationary sensitivity values,the easier it is to trigger the response,<byte value="xd"/>
the lower the energy coefficient value,the easier it is to trigger the response.</source>
        <translation>Όσο χαμηλότερες είναι οι τιμές ευαισθησίας κίνησης και ακινησίας,τόσο ευκολότερα ενεργοποιείται η απόκριση,<byte value="xd"/>
όσο χαμηλότερη είναι η τιμή του συντελεστή ενέργειας,τόσο ευκολότερα ενεργοποιείται η απόκριση.</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Γράφημα</translation>
    </message>
    <message>
        <source>Motion Energy/Distance</source>
        <translation>Ενέργεια/Απόσταση κίνησης</translation>
    </message>
    <message>
        <source>Stationary Energy/Distance</source>
        <translation>Ενέργεια/Απόσταση ακινησίας</translation>
    </message>
    <message>
        <source>Motion Sensitivity</source>
        <translation>Ευαισθησία κίνησης</translation>
    </message>
    <message>
        <source>Motion Energy</source>
        <translation>Ενέργεια κίνησης</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Κίνηση</translation>
    </message>
    <message>
        <source>Occ</source>
        <translation>Παρουσία</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>All parameters of this page will be restored to factory settings,are you sure?</source>
        <translation>Όλες οι παράμετροι αυτής της σελίδας θα επανέλθουν στις εργοστασιακές ρυθμίσεις,είστε βέβαιοι;</translation>
    </message>
</context>
<context>
    <name>RangeItem</name>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
</context>
<context>
    <name>RelationItem</name>
    <message>
        <source>The relation has been changed!</source>
        <translation>Η σχέση άλλαξε!</translation>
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
        <translation>Χρόνος καθυστέρησης(hh:mm:ss):</translation>
    </message>
</context>
<context>
    <name>RemoteControlDlg</name>
    <message>
        <source>Remote Control Device</source>
        <translation>Συσκευή τηλεχειρισμού</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Τηλεχειρισμός</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
</context>
<context>
    <name>RemoteControlPage</name>
    <message>
        <source>Remote Key:</source>
        <translation>Πλήκτρο τηλεχειριστηρίου:</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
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
        <translation>Ρύθμιση διεύθυνσης μουσικής ζώνης</translation>
    </message>
    <message>
        <source>Subnet ID Of Audio Player:</source>
        <translation>ID υποδικτύου συσκευής αναπαραγωγής ήχου:</translation>
    </message>
    <message>
        <source>Device ID Of Audio Player:</source>
        <translation>ID συσκευής αναπαραγωγής ήχου:</translation>
    </message>
    <message>
        <source>Enable Music Control By Remote</source>
        <translation>Ενεργοποίηση ελέγχου μουσικής από τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Audio Player Device:</source>
        <translation>Συσκευή αναπαραγωγής ήχου:</translation>
    </message>
    <message>
        <source>Audio Player (model 1)</source>
        <translation>Συσκευή αναπαραγωγής ήχου (μοντέλο 1)</translation>
    </message>
    <message>
        <source>Audio Player (model 2)</source>
        <translation>Συσκευή αναπαραγωγής ήχου (μοντέλο 2)</translation>
    </message>
    <message>
        <source>AirConditioner Address Setting</source>
        <translation>Ρύθμιση διεύθυνσης κλιματιστικού</translation>
    </message>
    <message>
        <source>Subnet ID Of AirConditioner:</source>
        <translation>ID υποδικτύου κλιματιστικού:</translation>
    </message>
    <message>
        <source>Device ID Of AirConditioner:</source>
        <translation>ID συσκευής κλιματιστικού:</translation>
    </message>
    <message>
        <source>Enable AirConditioner Control By Remote</source>
        <translation>Ενεργοποίηση ελέγχου κλιματιστικού από τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Floor Heat Address Settting</source>
        <translation>Ρύθμιση διεύθυνσης ενδοδαπέδιας θέρμανσης</translation>
    </message>
    <message>
        <source>Subnet ID Of Floor Heat:</source>
        <translation>ID υποδικτύου ενδοδαπέδιας θέρμανσης:</translation>
    </message>
    <message>
        <source>Device ID Of Floor Heat:</source>
        <translation>ID συσκευής ενδοδαπέδιας θέρμανσης:</translation>
    </message>
    <message>
        <source>Enable Floor Heat Control By Remote</source>
        <translation>Ενεργοποίηση ελέγχου ενδοδαπέδιας θέρμανσης από τηλεχειριστήριο</translation>
    </message>
    <message>
        <source>Please select audio player device!</source>
        <translation>Επιλέξτε συσκευή αναπαραγωγής ήχου!</translation>
    </message>
</context>
<context>
    <name>RestorePasswordDlg</name>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Verify Password</source>
        <translation>Επαλήθευση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Αλλαγή κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Αλλαγή</translation>
    </message>
</context>
<context>
    <name>RestorePasswordModifyDlg</name>
    <message>
        <source>Change Password</source>
        <translation>Αλλαγή κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Παλιός κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Νέος κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>The confirm password error!</source>
        <translation>Σφάλμα στην επιβεβαίωση του κωδικού πρόσβασης!</translation>
    </message>
</context>
<context>
    <name>RgbSettingTemplate0</name>
    <message>
        <source>RGB Setting</source>
        <translation>Ρύθμιση RGB</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Lamp NO:</source>
        <translation>Αρ. φωτιστικού:</translation>
    </message>
    <message>
        <source>1st RGB</source>
        <translation>1ο RGB</translation>
    </message>
    <message>
        <source>2nd RGB</source>
        <translation>2ο RGB</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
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
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>RoomAddDlg</name>
    <message>
        <source>Room Add</source>
        <translation>Προσθήκη δωματίου</translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation>Προσθήκη δωματίου</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Όνομα δωματίου</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
</context>
<context>
    <name>RoomClimateInfoPage</name>
    <message>
        <source>AC NO</source>
        <translation>Αρ. κλιματιστικού</translation>
    </message>
    <message>
        <source>Floor Heat NO</source>
        <translation>Αρ. ενδοδαπέδιας θέρμανσης</translation>
    </message>
    <message>
        <source>Control Via </source>
        <translation>Έλεγχος μέσω </translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Πάνελ</translation>
    </message>
    <message>
        <source>IR</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Patch A</source>
        <translation>Αντιστοίχιση A</translation>
    </message>
    <message>
        <source>Patch B</source>
        <translation>Αντιστοίχιση B</translation>
    </message>
    <message>
        <source>Hide Room Temperature</source>
        <translation>Απόκρυψη θερμοκρασίας χώρου</translation>
    </message>
</context>
<context>
    <name>RoomControllerGeneralPage</name>
    <message>
        <source>Please select dim led after time!</source>
        <translation>Επιλέξτε χρόνο μείωσης φωτεινότητας LED μετά από!</translation>
    </message>
</context>
<context>
    <name>RoomDeviceInfoPage</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>AC Name</source>
        <translation>Όνομα κλιματιστικού</translation>
    </message>
    <message>
        <source>Floor Heat Name</source>
        <translation>Όνομα ενδοδαπέδιας θέρμανσης</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Εικονίδιο</translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation>Εισαγάγετε το πλήρες περιεχόμενο!</translation>
    </message>
</context>
<context>
    <name>RoomListPage</name>
    <message>
        <source>Beyond the limit!</source>
        <translation>Υπέρβαση του ορίου!</translation>
    </message>
</context>
<context>
    <name>SMSCommandDlg</name>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Character String</source>
        <translation>Συμβολοσειρά</translation>
    </message>
</context>
<context>
    <name>SMSContentDlg</name>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
</context>
<context>
    <name>SMSPhoneNODlg</name>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Phone NO</source>
        <translation>Αριθμός τηλεφώνου</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
</context>
<context>
    <name>SMSToSBUSDlg</name>
    <message>
        <source>SMS Commands</source>
        <translation>Εντολές SMS</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Character String</source>
        <translation>Συμβολοσειρά</translation>
    </message>
    <message>
        <source>SMS Command NO(1~20):</source>
        <translation>Αρ. εντολής SMS(1~20):</translation>
    </message>
    <message>
        <source>Current SMS Command NO:</source>
        <translation>Τρέχων αρ. εντολής SMS:</translation>
    </message>
    <message>
        <source>Corresponding Kez-BUS Commands Of Current SMS Command</source>
        <translation>Αντίστοιχες εντολές Kez-BUS της τρέχουσας εντολής SMS</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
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
        <translation>Αρ. εντολής Kez-BUS(1~20):</translation>
    </message>
    <message>
        <source>SMS Edit</source>
        <translation>Επεξεργασία SMS</translation>
    </message>
    <message>
        <source>SMS...</source>
        <translation>SMS...</translation>
    </message>
    <message>
        <source>Kez-BUS Edit</source>
        <translation>Επεξεργασία Kez-BUS</translation>
    </message>
    <message>
        <source>Kez-BUS Command</source>
        <translation>Εντολή Kez-BUS</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>SceneCommentDlg</name>
    <message>
        <source>Scene Comment</source>
        <translation>Σχόλιο σκηνής</translation>
    </message>
    <message>
        <source>Modify Scene Comment</source>
        <translation>Τροποποίηση σχολίου σκηνής</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Αρ. σκηνής</translation>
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
        <translation>Επίπεδο:</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Απόχρωση:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Κορεσμός:</translation>
    </message>
</context>
<context>
    <name>ScenePage</name>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Input Scene NO From:</source>
        <translation>Εισαγωγή αρ. σκηνής από:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation>Χρόνος εκτέλεσης(mm:ss)</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Σκηνή</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>Τρέχον κανάλι:</translation>
    </message>
    <message>
        <source>Scene Resume</source>
        <translation>Επαναφορά σκηνής</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Σύνολο ζωνών:</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Πληροφορίες σκηνής</translation>
    </message>
    <message>
        <source>Current Scene NO</source>
        <translation>Τρέχων αρ. σκηνής</translation>
    </message>
    <message>
        <source>Start Scene NO</source>
        <translation>Αρ. σκηνής έναρξης</translation>
    </message>
    <message>
        <source>End Scene NO</source>
        <translation>Αρ. σκηνής λήξης</translation>
    </message>
    <message>
        <source>Scene Modification</source>
        <translation>Τροποποίηση σκηνής</translation>
    </message>
    <message>
        <source>Scene Setup...</source>
        <translation>Ρύθμιση σκηνής...</translation>
    </message>
</context>
<context>
    <name>SceneResumeDlg</name>
    <message>
        <source>Scene Resume When Power On</source>
        <translation>Επαναφορά σκηνής κατά την ενεργοποίηση</translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation>Αρ. ζώνης</translation>
    </message>
    <message>
        <source>Resume Mode</source>
        <translation>Λειτουργία επαναφοράς</translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Modify Resume When Power On</source>
        <translation>Τροποποίηση επαναφοράς κατά την ενεργοποίηση</translation>
    </message>
    <message>
        <source>Synchronously Modify Resume Mode</source>
        <translation>Σύγχρονη τροποποίηση λειτουργίας επαναφοράς</translation>
    </message>
    <message>
        <source>Total Area:</source>
        <translation>Σύνολο ζωνών:</translation>
    </message>
</context>
<context>
    <name>SceneSetupDlg</name>
    <message>
        <source>Scene Setup</source>
        <translation>Ρύθμιση σκηνής</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα ζώνη:</translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation>Τρέχουσα σκηνή:</translation>
    </message>
    <message>
        <source>Synchronously Modify Running Time</source>
        <translation>Σύγχρονη τροποποίηση χρόνου εκτέλεσης</translation>
    </message>
    <message>
        <source>Synchronously Modify Intensity</source>
        <translation>Σύγχρονη τροποποίηση έντασης</translation>
    </message>
    <message>
        <source>Synchronously Modify On/Off Status</source>
        <translation>Σύγχρονη τροποποίηση κατάστασης On/Off</translation>
    </message>
    <message>
        <source>On-Site Run Scene</source>
        <translation>Εκτέλεση σκηνής επί τόπου</translation>
    </message>
    <message>
        <source>Modify Scene Running Time</source>
        <translation>Τροποποίηση χρόνου εκτέλεσης σκηνής</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation>Χρόνος εκτέλεσης(mm:ss)</translation>
    </message>
    <message>
        <source>Modify On/Off Status Of Current Scene</source>
        <translation>Τροποποίηση κατάστασης On/Off τρέχουσας σκηνής</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation>Ένταση%</translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation>Κατάσταση On/Off</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Too many channels in the area to save a scene (at most %1)!</source>
        <translation>Πάρα πολλά κανάλια στη ζώνη για αποθήκευση σκηνής (το πολύ %1)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Too many channels in the area to run a scene (at most %1)!</source>
        <translation>Πάρα πολλά κανάλια στη ζώνη για εκτέλεση σκηνής (το πολύ %1)!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν αναγνωστεί ακόμη,δεν μπορούν να τροποποιηθούν,διαβάστε ξανά!</translation>
    </message>
</context>
<context>
    <name>SceneTemperatureCtrl</name>
    <message>
        <source>Level:</source>
        <translation>Επίπεδο:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Θερμοκρασία:</translation>
    </message>
</context>
<context>
    <name>SceneTemplate2</name>
    <message>
        <source>Channels Of Current Scene (Each Channel Supports Up To %1 Scenes.)</source>
        <translation>Κανάλια τρέχουσας σκηνής (Κάθε κανάλι υποστηρίζει έως %1 σκηνές.)</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Ρυθμιστής φωτισμού (dimmer)</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Cool Warm</source>
        <translation>Ψυχρό θερμό</translation>
    </message>
    <message>
        <source>On Off</source>
        <translation>On Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>ScheduleEditor</name>
    <message>
        <source>Schedule 1</source>
        <translation>Πρόγραμμα 1</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Time Point</source>
        <translation>Χρονικό σημείο</translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation>Επιλογή λειτουργίας:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Ανατολή ηλίου</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Δύση ηλίου</translation>
    </message>
    <message>
        <source>At Point</source>
        <translation>Ακριβώς</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Πριν</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Μετά</translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation>Ημέρα εβδομάδας</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Channel Status:</source>
        <translation>Κατάσταση καναλιού:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Modify Synchronously</source>
        <translation>Σύγχρονη τροποποίηση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
</context>
<context>
    <name>ScheduleListPage</name>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Schedule NO.</source>
        <translation>Αρ. προγράμματος</translation>
    </message>
    <message>
        <source>TimePoint</source>
        <translation>Χρονικό σημείο</translation>
    </message>
    <message>
        <source>DayOfWeek</source>
        <translation>Ημέρα εβδομάδας</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation>RGBW</translation>
    </message>
    <message>
        <source>Hue/Temperature</source>
        <translation>Απόχρωση/Θερμοκρασία</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Κορεσμός</translation>
    </message>
    <message>
        <source>Schedule Configuration</source>
        <translation>Ρυθμίσεις προγράμματος</translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation>Αρ. καναλιού:</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Πρόγραμμα %1</translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation>Επίπεδο φωτεινότητας</translation>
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
        <translation>Λευκό:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Schedule</source>
        <translation>&amp;Διαγραφή επιλεγμένου προγράμματος</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>No schedules,please add schedule in the first!</source>
        <translation>Δεν υπάρχουν προγράμματα,προσθέστε πρώτα πρόγραμμα!</translation>
    </message>
    <message>
        <source>Please select the schedule you want to modify!</source>
        <translation>Επιλέξτε το πρόγραμμα που θέλετε να τροποποιήσετε!</translation>
    </message>
    <message>
        <source>Please input valid channel no!</source>
        <translation>Εισαγάγετε έγκυρο αρ. καναλιού!</translation>
    </message>
    <message>
        <source>Channel no is invalid,can not be modified,please input valid channel no!</source>
        <translation>Ο αρ. καναλιού δεν είναι έγκυρος,δεν μπορεί να τροποποιηθεί,εισαγάγετε έγκυρο αρ. καναλιού!</translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation>Επιλέξτε λειτουργία!</translation>
    </message>
    <message>
        <source>Please select day of week!</source>
        <translation>Επιλέξτε ημέρα εβδομάδας!</translation>
    </message>
    <message>
        <source>Please add schedule!</source>
        <translation>Προσθέστε πρόγραμμα!</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Schedule List Information</source>
        <translation>Πληροφορίες λίστας προγραμμάτων</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Schedule Comment:</source>
        <translation>Σχόλιο προγράμματος:</translation>
    </message>
    <message>
        <source>Time Point</source>
        <translation>Χρονικό σημείο</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ώρα:</translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation>Ημέρα εβδομάδας</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Θερμοκρασία:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Please select day of week!</source>
        <translation>Επιλέξτε ημέρα εβδομάδας!</translation>
    </message>
    <message>
        <source>No schedules,please add schedule in the first!</source>
        <translation>Δεν υπάρχουν προγράμματα,προσθέστε πρώτα πρόγραμμα!</translation>
    </message>
    <message>
        <source>Please select the schedule you want to modify!</source>
        <translation>Επιλέξτε το πρόγραμμα που θέλετε να τροποποιήσετε!</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Schedule</source>
        <translation>&amp;Διαγραφή επιλεγμένου προγράμματος</translation>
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
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Πρόγραμμα %1</translation>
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
        <translation>Διακοπή αναζήτησης</translation>
    </message>
    <message>
        <source>Search Online Devices</source>
        <translation>Αναζήτηση συνδεδεμένων συσκευών</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation>Υποδίκτυο...</translation>
    </message>
    <message>
        <source>Add All</source>
        <translation>Προσθήκη όλων</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Fast Search:</source>
        <translation>Γρήγορη αναζήτηση:</translation>
    </message>
    <message>
        <source>Advanced Search:</source>
        <translation>Σύνθετη αναζήτηση:</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>έως</translation>
    </message>
    <message>
        <source>Manual Search:</source>
        <translation>Χειροκίνητη αναζήτηση:</translation>
    </message>
    <message>
        <source>Current Online Deivces</source>
        <translation>Συνδεδεμένες συσκευές</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation>Υποδίκτυο</translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation>Σε εξέλιξη..., παρακαλώ περιμένετε!</translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation>Προσθέστε πρώτα ID υποδικτύου!</translation>
    </message>
    <message>
        <source>Please input device id!</source>
        <translation>Εισαγάγετε το ID συσκευής!</translation>
    </message>
    <message>
        <source>Invalid device id range!</source>
        <translation>Μη έγκυρο εύρος ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation>Εισαγάγετε το ID υποδικτύου!</translation>
    </message>
    <message>
        <source>The device has existed!</source>
        <translation>Η συσκευή υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>The device is not on-line, you can not add!</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη, δεν μπορεί να προστεθεί!</translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation>Σύνολο συσκευών</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>Δεν υπάρχουν συσκευές!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>The devices are not on the list of online devices. Do you want to add them now?</source>
        <translation>Οι συσκευές δεν βρίσκονται στη λίστα συνδεδεμένων συσκευών. Θέλετε να τις προσθέσετε τώρα;</translation>
    </message>
</context>
<context>
    <name>SecurityAdvancedDlg</name>
    <message>
        <source>9th Defence</source>
        <translation>9η γραμμή άμυνας</translation>
    </message>
    <message>
        <source>10th Defence</source>
        <translation>10η γραμμή άμυνας</translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation>Διακοπές</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Νύχτα</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Εκτός σπιτιού</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>When all settings before still can not help you out of danger,you can start the ninth and tenth grade level protection,each level can be set to 32 goals.</source>
        <translation>Όταν όλες οι προηγούμενες ρυθμίσεις δεν μπορούν να σας βγάλουν από τον κίνδυνο,μπορείτε να ενεργοποιήσετε την προστασία ένατου και δέκατου επιπέδου,κάθε επίπεδο μπορεί να οριστεί σε 32 στόχους.</translation>
    </message>
    <message>
        <source>10th line of defence activate after</source>
        <translation>Η 10η γραμμή άμυνας ενεργοποιείται μετά από</translation>
    </message>
    <message>
        <source>9th line of defence activate after</source>
        <translation>Η 9η γραμμή άμυνας ενεργοποιείται μετά από</translation>
    </message>
    <message>
        <source>M of alarm</source>
        <translation>λεπτά συναγερμού</translation>
    </message>
    <message>
        <source>When alarm in</source>
        <translation>Όταν ο συναγερμός είναι σε</translation>
    </message>
    <message>
        <source>S of panic</source>
        <translation>δευτερόλεπτα πανικού</translation>
    </message>
    <message>
        <source>Target From</source>
        <translation>Στόχος από</translation>
    </message>
</context>
<context>
    <name>SecurityAlarmDlg</name>
    <message>
        <source>Alarm Target From</source>
        <translation>Στόχος συναγερμού από</translation>
    </message>
    <message>
        <source>Once alarm,the device triggers different goals according to the type of alarm,each type can be set.</source>
        <translation>Μόλις σημάνει συναγερμός,η συσκευή ενεργοποιεί διαφορετικούς στόχους ανάλογα με τον τύπο του συναγερμού,κάθε τύπος μπορεί να ρυθμιστεί.</translation>
    </message>
</context>
<context>
    <name>SecurityArmingDlg</name>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Auto Arming</source>
        <translation>Αυτόματη όπλιση</translation>
    </message>
    <message>
        <source>Auto Disarming</source>
        <translation>Αυτόματος αφοπλισμός</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Εκτός σπιτιού</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Νύχτα</translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation>Νύχτα με επισκέπτες</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message>
        <source>Delay Setting %1</source>
        <translation>Ρύθμιση καθυστέρησης %1</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Λεπτό</translation>
    </message>
    <message>
        <source>Trigger Status</source>
        <translation>Κατάσταση ενεργοποίησης</translation>
    </message>
    <message>
        <source>Trigger When Leaving</source>
        <translation>Ενεργοποίηση κατά την αποχώρηση</translation>
    </message>
    <message>
        <source>Arming Target From</source>
        <translation>Στόχος όπλισης από</translation>
    </message>
    <message>
        <source>Different types of arming can set different goals,each type can be set up to 32 targets.</source>
        <translation>Διαφορετικοί τύποι όπλισης μπορούν να έχουν διαφορετικούς στόχους,κάθε τύπος μπορεί να έχει έως 32 στόχους.</translation>
    </message>
</context>
<context>
    <name>SecurityAutoDialOutDlg</name>
    <message>
        <source>Auto Dial Target</source>
        <translation>Στόχος αυτόματης κλήσης</translation>
    </message>
    <message>
        <source>Auto Dial Out Target From</source>
        <translation>Στόχος αυτόματης εξερχόμενης κλήσης από</translation>
    </message>
    <message>
        <source>SMS Module Address</source>
        <translation>Διεύθυνση μονάδας SMS</translation>
    </message>
    <message>
        <source>Subnet ID Of SMS Module:</source>
        <translation>ID υποδικτύου μονάδας SMS:</translation>
    </message>
    <message>
        <source>Device ID Of SMS Module:</source>
        <translation>ID συσκευής μονάδας SMS:</translation>
    </message>
    <message>
        <source>VACATION ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΔΙΑΚΟΠΩΝ</translation>
    </message>
    <message>
        <source>AWAY ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΑΠΟΥΣΙΑΣ</translation>
    </message>
    <message>
        <source>NIGHT ALARM</source>
        <translation>ΝΥΧΤΕΡΙΝΟΣ ΣΥΝΑΓΕΡΜΟΣ</translation>
    </message>
    <message>
        <source>DAY ALARM</source>
        <translation>ΗΜΕΡΗΣΙΟΣ ΣΥΝΑΓΕΡΜΟΣ</translation>
    </message>
    <message>
        <source>SIREN ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΣΕΙΡΗΝΑΣ</translation>
    </message>
    <message>
        <source>POWER ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΤΡΟΦΟΔΟΣΙΑΣ</translation>
    </message>
    <message>
        <source>FIRE ALARM GAS ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΠΥΡΚΑΓΙΑΣ ΣΥΝΑΓΕΡΜΟΣ ΑΕΡΙΟΥ</translation>
    </message>
    <message>
        <source>PANIC ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΠΑΝΙΚΟΥ</translation>
    </message>
    <message>
        <source>EMERGENCY ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΕΚΤΑΚΤΗΣ ΑΝΑΓΚΗΣ</translation>
    </message>
    <message>
        <source>CURREN ALARM</source>
        <translation>ΣΥΝΑΓΕΡΜΟΣ ΡΕΥΜΑΤΟΣ</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Message Module</source>
        <translation>Μονάδα μηνυμάτων</translation>
    </message>
    <message>
        <source>Message NO</source>
        <translation>Αρ. μηνύματος</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Device can automatically dial and send out sms when needed,automatic dialing can be set up to 8 targets.</source>
        <translation>Η συσκευή μπορεί να καλεί αυτόματα και να στέλνει SMS όταν χρειάζεται,η αυτόματη κλήση μπορεί να οριστεί για έως 8 στόχους.</translation>
    </message>
</context>
<context>
    <name>SecurityBasicDlg</name>
    <message>
        <source>Area Comment</source>
        <translation>Σχόλιο ζώνης</translation>
    </message>
    <message>
        <source>Area Comment:</source>
        <translation>Σχόλιο ζώνης:</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ενεργοποίηση/Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Select Action Type (When you are going to arm or alarm,you can use buzzer for help.Please set in further acconding to need. At any condition you can set 8 objectives at most.)</source>
        <translation>Επιλογή τύπου ενέργειας (Κατά την όπλιση ή τον συναγερμό,μπορείτε να χρησιμοποιήσετε τον βομβητή.Ρυθμίστε ανάλογα με τις ανάγκες. Σε κάθε συνθήκη μπορείτε να ορίσετε το πολύ 8 στόχους.)</translation>
    </message>
    <message>
        <source>Siren Delay(10~180s)</source>
        <translation>Καθυστέρηση σειρήνας(10~180s)</translation>
    </message>
    <message>
        <source>Reset After Alarm(1-30m):</source>
        <translation>Επαναφορά μετά τον συναγερμό(1-30m):</translation>
    </message>
    <message>
        <source>Entry Delay(10-180s):</source>
        <translation>Καθυστέρηση εισόδου(10-180s):</translation>
    </message>
    <message>
        <source>Exit Delay(10-180s):</source>
        <translation>Καθυστέρηση εξόδου(10-180s):</translation>
    </message>
    <message>
        <source>Exit Delay Restart Mode</source>
        <translation>Λειτουργία επανεκκίνησης καθυστέρησης εξόδου</translation>
    </message>
</context>
<context>
    <name>SecurityBypassDlg</name>
    <message>
        <source>Auto Bypass</source>
        <translation>Αυτόματη παράκαμψη</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Target From</source>
        <translation>Στόχος από</translation>
    </message>
    <message>
        <source>When about to arm,this module will be checked if everyone is ok.for example,if windows are closed,you can select up to 32 devices for checking.</source>
        <translation>Πριν από την όπλιση,η μονάδα ελέγχει αν όλα είναι εντάξει.Για παράδειγμα,αν τα παράθυρα είναι κλειστά,μπορείτε να επιλέξετε έως 32 συσκευές για έλεγχο.</translation>
    </message>
</context>
<context>
    <name>SecurityPasswordDlg</name>
    <message>
        <source>Security Password</source>
        <translation>Κωδικός ασφαλείας</translation>
    </message>
    <message>
        <source>Old password</source>
        <translation>Παλιός κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Νέος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Please input the old security password and new security password</source>
        <translation>Εισαγάγετε τον παλιό και τον νέο κωδικό ασφαλείας</translation>
    </message>
    <message>
        <source>Please input the old unlock password and new unlock password</source>
        <translation>Εισαγάγετε τον παλιό και τον νέο κωδικό ξεκλειδώματος</translation>
    </message>
    <message>
        <source>Please input the old password!</source>
        <translation>Εισαγάγετε τον παλιό κωδικό πρόσβασης!</translation>
    </message>
    <message>
        <source>Please input the new password!</source>
        <translation>Εισαγάγετε τον νέο κωδικό πρόσβασης!</translation>
    </message>
    <message>
        <source>Please input the confirm password!</source>
        <translation>Εισαγάγετε την επιβεβαίωση του κωδικού πρόσβασης!</translation>
    </message>
    <message>
        <source>The confirm password error!</source>
        <translation>Σφάλμα στην επιβεβαίωση του κωδικού πρόσβασης!</translation>
    </message>
    <message>
        <source>The old password error</source>
        <translation>Λάθος παλιός κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation>Αποτυχία αποθήκευσης!</translation>
    </message>
</context>
<context>
    <name>SecurityTabPage</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Επιλογή συσκευών</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Συσκευή:</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Ζώνη:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν αναγνωστεί ακόμη,δεν μπορούν να τροποποιηθούν,διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>SecurityTemplate0</name>
    <message>
        <source>Dialog</source>
        <translation>Διάλογος</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Επιλογή συσκευών</translation>
    </message>
    <message>
        <source>VACATION</source>
        <translation>ΔΙΑΚΟΠΕΣ</translation>
    </message>
    <message>
        <source>AWAY</source>
        <translation>ΑΠΟΥΣΙΑ</translation>
    </message>
    <message>
        <source>NIGHT</source>
        <translation>ΝΥΧΤΑ</translation>
    </message>
    <message>
        <source>DISARM</source>
        <translation>ΑΦΟΠΛΙΣΜΟΣ</translation>
    </message>
    <message>
        <source>PANIC BUTTON</source>
        <translation>ΠΛΗΚΤΡΟ ΠΑΝΙΚΟΥ</translation>
    </message>
    <message>
        <source>DURESS</source>
        <translation>ΕΞΑΝΑΓΚΑΣΜΟΣ</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Συσκευή:</translation>
    </message>
    <message>
        <source>Remote Key:</source>
        <translation>Πλήκτρο τηλεχειριστηρίου:</translation>
    </message>
    <message>
        <source>Security Address Setting</source>
        <translation>Ρύθμιση διεύθυνσης ασφαλείας</translation>
    </message>
    <message>
        <source>Security Subnet ID:</source>
        <translation>ID υποδικτύου ασφαλείας:</translation>
    </message>
    <message>
        <source>Security Device ID:</source>
        <translation>ID συσκευής ασφαλείας:</translation>
    </message>
    <message>
        <source>Security Area NO:</source>
        <translation>Αρ. ζώνης ασφαλείας:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input area no!</source>
        <translation>Εισαγάγετε αρ. ζώνης!</translation>
    </message>
    <message>
        <source>Security Device Comment:</source>
        <translation>Σχόλιο συσκευής ασφαλείας:</translation>
    </message>
</context>
<context>
    <name>SecurityUnlockDlg</name>
    <message>
        <source>Security Unlock</source>
        <translation>Ξεκλείδωμα ασφαλείας</translation>
    </message>
    <message>
        <source>Please input the unlock password</source>
        <translation>Εισαγάγετε τον κωδικό ξεκλειδώματος</translation>
    </message>
    <message>
        <source>Unlock password</source>
        <translation>Κωδικός ξεκλειδώματος</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Please input the unlock password!</source>
        <translation>Εισαγάγετε τον κωδικό ξεκλειδώματος!</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Λάθος κωδικός πρόσβασης</translation>
    </message>
</context>
<context>
    <name>SecurityVacationDlg</name>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Vacation Target From</source>
        <translation>Στόχος διακοπών από</translation>
    </message>
    <message>
        <source>In Holiday,you can set 8 time period to automatically start and stop working,each period can be set up to 32 targets.</source>
        <translation>Σε διακοπές,μπορείτε να ορίσετε 8 χρονικές περιόδους για αυτόματη έναρξη και διακοπή λειτουργίας,κάθε περίοδος μπορεί να έχει έως 32 στόχους.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>SensorMonitorPage</name>
    <message>
        <source>Use Internal Sensor</source>
        <translation>Χρήση εσωτερικού αισθητήρα</translation>
    </message>
    <message>
        <source>Use External Sensor</source>
        <translation>Χρήση εξωτερικού αισθητήρα</translation>
    </message>
    <message>
        <source>Use Average Value</source>
        <translation>Χρήση μέσης τιμής</translation>
    </message>
    <message>
        <source>Use VRF Room Temperature</source>
        <translation>Χρήση θερμοκρασίας χώρου VRF</translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation>ID υποδικτύου</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID συσκευής</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Show Room Temperature</source>
        <translation>Εμφάνιση θερμοκρασίας χώρου</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation>Εισαγάγετε κανάλι!</translation>
    </message>
</context>
<context>
    <name>SequenceAddDlg</name>
    <message>
        <source>Add Sequence In Current Area</source>
        <translation>Προσθήκη ακολουθίας στην τρέχουσα ζώνη</translation>
    </message>
    <message>
        <source>Input New-Added Sequence NO:</source>
        <translation>Αρ. νέας ακολουθίας:</translation>
    </message>
    <message>
        <source>Used Sequence NO:</source>
        <translation>Αρ. ακολουθιών σε χρήση:</translation>
    </message>
    <message>
        <source>Inactivate Sequence NO:</source>
        <translation>Αρ. ανενεργών ακολουθιών:</translation>
    </message>
    <message>
        <source>Surplus Sequence Totality:</source>
        <translation>Σύνολο υπολοίπων ακολουθιών:</translation>
    </message>
    <message>
        <source>Surplus Sequence Space:</source>
        <translation>Υπόλοιπος χώρος ακολουθιών:</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν αναγνωστεί ακόμη,δεν μπορούν να τροποποιηθούν,διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Please input new added sequence no.</source>
        <translation>Εισαγάγετε αρ. νέας ακολουθίας.</translation>
    </message>
    <message>
        <source>Sequence numbers end at %1: at most %2 more can be added!</source>
        <translation>Οι αριθμοί ακολουθιών τελειώνουν στο %1: μπορούν να προστεθούν το πολύ %2 ακόμη!</translation>
    </message>
    <message>
        <source>Get surplus sequence space (Time Out)!</source>
        <translation>Λήψη υπόλοιπου χώρου ακολουθιών (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>SequenceCommentDlg</name>
    <message>
        <source>Sequence Comment</source>
        <translation>Σχόλιο ακολουθίας</translation>
    </message>
    <message>
        <source>Modify Sequence Comment</source>
        <translation>Τροποποίηση σχολίου ακολουθίας</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>Αρ. ακολουθίας</translation>
    </message>
</context>
<context>
    <name>SequenceDeleteDlg</name>
    <message>
        <source>Delete Sequence</source>
        <translation>Διαγραφή ακολουθίας</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Αριθμός ακολουθίας:</translation>
    </message>
    <message>
        <source>Select Sequence To Delete</source>
        <translation>Επιλογή ακολουθίας για διαγραφή</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>Αρ. ακολουθίας</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Καμία επιλογή</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν αναγνωστεί ακόμη,δεν μπορούν να τροποποιηθούν,διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Useable</source>
        <translation>Διαθέσιμη</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ελεύθερη</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>SequencePage</name>
    <message>
        <source>Current Sequence:</source>
        <translation>Τρέχουσα ακολουθία:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>Αρ. ακολουθίας</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Επαναλήψεις</translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation>Πλήθος βημάτων</translation>
    </message>
    <message>
        <source>Sequence Information</source>
        <translation>Πληροφορίες ακολουθίας</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>Αρ. βήματος</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation>Χρόνος βήματος(mm:ss:ms)</translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation>Τρέχον βήμα:</translation>
    </message>
    <message>
        <source>Steps Of Current Sequence</source>
        <translation>Βήματα τρέχουσας ακολουθίας</translation>
    </message>
    <message>
        <source>Run Sequence</source>
        <translation>Εκτέλεση ακολουθίας</translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation>Σύνολο ζωνών:</translation>
    </message>
    <message>
        <source>Run Now</source>
        <translation>Άμεση εκτέλεση</translation>
    </message>
    <message>
        <source>QTY Of Sequences:</source>
        <translation>Πλήθος ακολουθιών:</translation>
    </message>
    <message>
        <source>QTY Of Steps:</source>
        <translation>Πλήθος βημάτων:</translation>
    </message>
    <message>
        <source>Sequence Modification</source>
        <translation>Τροποποίηση ακολουθίας</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Sequence...</source>
        <translation>Ακολουθία...</translation>
    </message>
    <message>
        <source>Step Modification</source>
        <translation>Τροποποίηση βήματος</translation>
    </message>
    <message>
        <source>Step...</source>
        <translation>Βήμα...</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Μη έγκυρο</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Απεριόριστες</translation>
    </message>
</context>
<context>
    <name>SequenceSetupDlg</name>
    <message>
        <source>Sequence Setup</source>
        <translation>Ρύθμιση ακολουθίας</translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation>Αρ. ακολουθίας</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Επαναλήψεις</translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation>Πλήθος βημάτων</translation>
    </message>
    <message>
        <source>Modify Sequence</source>
        <translation>Τροποποίηση ακολουθίας</translation>
    </message>
    <message>
        <source>Synchronously Modify Mode</source>
        <translation>Σύγχρονη τροποποίηση λειτουργίας</translation>
    </message>
    <message>
        <source>Synchronously Modify Times</source>
        <translation>Σύγχρονη τροποποίηση επαναλήψεων</translation>
    </message>
    <message>
        <source>Synchronously Modify QTY Of Steps</source>
        <translation>Σύγχρονη τροποποίηση πλήθους βημάτων</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα ζώνη:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Απεριόριστες</translation>
    </message>
</context>
<context>
    <name>SequenceSlotDialog</name>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Μοντέλο:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα ζώνη:</translation>
    </message>
    <message>
        <source>Get sequence in current area (Time Out)!</source>
        <translation>Λήψη ακολουθίας στην τρέχουσα ζώνη (Λήξη χρόνου)!</translation>
    </message>
</context>
<context>
    <name>SequenceTemplate1</name>
    <message>
        <source>Sequence %1</source>
        <translation>Ακολουθία %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Εκτέλεση</translation>
    </message>
    <message>
        <source>Cycle Counts:</source>
        <translation>Αριθμός κύκλων:</translation>
    </message>
    <message>
        <source>(0:Infinite Loop)</source>
        <translation>(0:Συνεχής επανάληψη)</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Ακολουθία:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>Αρ. βήματος</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ενεργοποίηση/Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Step Time(ms)</source>
        <translation>Χρόνος βήματος(ms)</translation>
    </message>
    <message>
        <source>Fade Time(ms)</source>
        <translation>Χρόνος μετάβασης(ms)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Βήμα</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Φωτεινότητα:</translation>
    </message>
    <message>
        <source>RGB Color:</source>
        <translation>Χρώμα RGB:</translation>
    </message>
    <message>
        <source>ms(100ms~60000ms)</source>
        <translation>ms(100ms~60000ms)</translation>
    </message>
    <message>
        <source>Step Time</source>
        <translation>Χρόνος βήματος</translation>
    </message>
    <message>
        <source>Step Time:</source>
        <translation>Χρόνος βήματος:</translation>
    </message>
    <message>
        <source>Fade Time</source>
        <translation>Χρόνος μετάβασης</translation>
    </message>
    <message>
        <source>Fade Time:</source>
        <translation>Χρόνος μετάβασης:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>Too many steps to write at once (at most %1)!</source>
        <translation>Πάρα πολλά βήματα για εγγραφή με μία φορά (το πολύ %1)!</translation>
    </message>
</context>
<context>
    <name>SerialGatewayPage</name>
    <message>
        <source>Network ID:</source>
        <translation>ID δικτύου:</translation>
    </message>
    <message>
        <source>Zone 1</source>
        <translation>Ζώνη 1</translation>
    </message>
    <message>
        <source>Zone 2</source>
        <translation>Ζώνη 2</translation>
    </message>
    <message>
        <source>Zone 3</source>
        <translation>Ζώνη 3</translation>
    </message>
    <message>
        <source>Zone 4</source>
        <translation>Ζώνη 4</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>Αρ. ζώνης:</translation>
    </message>
    <message>
        <source>Room:</source>
        <translation>Δωμάτιο:</translation>
    </message>
    <message>
        <source>Console Setting</source>
        <translation>Ρύθμιση κονσόλας</translation>
    </message>
    <message>
        <source>Console Enable</source>
        <translation>Ενεργοποίηση κονσόλας</translation>
    </message>
    <message>
        <source>Console Subnet ID:</source>
        <translation>ID υποδικτύου κονσόλας:</translation>
    </message>
    <message>
        <source>Console Device ID:</source>
        <translation>ID συσκευής κονσόλας:</translation>
    </message>
    <message>
        <source>Lighting Enable</source>
        <translation>Ενεργοποίηση φωτισμού</translation>
    </message>
    <message>
        <source>Lighting Subnet ID:</source>
        <translation>ID υποδικτύου φωτισμού:</translation>
    </message>
    <message>
        <source>Lighting Device ID:</source>
        <translation>ID συσκευής φωτισμού:</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Password(0~9):</source>
        <translation>Κωδικός πρόσβασης(0~9):</translation>
    </message>
    <message>
        <source>The length of password is 4 characters or 6 characters!</source>
        <translation>Το μήκος του κωδικού πρόσβασης είναι 4 ή 6 χαρακτήρες!</translation>
    </message>
    <message>
        <source>The length of password is 4 characters!</source>
        <translation>Το μήκος του κωδικού πρόσβασης είναι 4 χαρακτήρες!</translation>
    </message>
    <message>
        <source>RS232 Parameter</source>
        <translation>Παράμετροι RS232</translation>
    </message>
    <message>
        <source>RS485 Parameter</source>
        <translation>Παράμετροι RS485</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Ρυθμός baud:</translation>
    </message>
    <message>
        <source>Parity Bit:</source>
        <translation>Bit ισοτιμίας:</translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation>Bit τερματισμού:</translation>
    </message>
    <message>
        <source>Waiting Time:</source>
        <translation>Χρόνος αναμονής:</translation>
    </message>
    <message>
        <source>AC Brand</source>
        <translation>Μάρκα κλιματιστικού</translation>
    </message>
    <message>
        <source>Water/Energy Meter</source>
        <translation>Μετρητής νερού/ενέργειας</translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation>Ηλιακό σύστημα</translation>
    </message>
    <message>
        <source>Link Successfully!</source>
        <translation>Επιτυχής σύνδεση!</translation>
    </message>
    <message>
        <source>Link Fail!</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
    <message>
        <source>The settings were saved, but the project could not be updated!</source>
        <translation>Οι ρυθμίσεις αποθηκεύτηκαν, αλλά δεν ήταν δυνατή η ενημέρωση του έργου!</translation>
    </message>
    <message>
        <source>The device sends and receives ASCII or HEX codes to control devices of other makers. First set the port&apos;s basic parameters in this device&apos;s settings.</source>
        <translation>Η συσκευή στέλνει και λαμβάνει κωδικούς ASCII ή HEX για τον έλεγχο συσκευών άλλων κατασκευαστών. Ορίστε πρώτα τις βασικές παραμέτρους της θύρας στις ρυθμίσεις αυτής της συσκευής.</translation>
    </message>
    <message>
        <source>You can set it as UPB,Cool Master,or Convert Funcation.</source>
        <translation>Μπορείτε να το ορίσετε ως UPB,Cool Master,ή λειτουργία μετατροπής.</translation>
    </message>
    <message>
        <source>UPB</source>
        <translation>UPB</translation>
    </message>
    <message>
        <source>The maker of UPB is one of the oldest makers of X10 lighting products and of UPB, a technology more advanced than X10 that sends its data over the neutral wire between lights and plugs.</source>
        <translation>Ο κατασκευαστής του UPB είναι ένας από τους παλαιότερους κατασκευαστές προϊόντων φωτισμού X10 και του UPB, μιας τεχνολογίας πιο εξελιγμένης από το X10 που στέλνει τα δεδομένα της μέσω του ουδέτερου αγωγού μεταξύ φωτιστικών και πριζών.</translation>
    </message>
    <message>
        <source>The system works with that lighting system through its RS232 gateway, wired to this device&apos;s RS232 connection with 4 wires on the pins TX, RX, GND and DTR.</source>
        <translation>Το σύστημα συνεργάζεται με αυτό το σύστημα φωτισμού μέσω της πύλης (gateway) RS232 του, συνδεδεμένης στη σύνδεση RS232 αυτής της συσκευής με 4 καλώδια στους ακροδέκτες TX, RX, GND και DTR.</translation>
    </message>
    <message>
        <source>To configure it, open this device&apos;s module setting and select UPB in the RS232 parameter configuration.</source>
        <translation>Για τη ρύθμιση, ανοίξτε τις ρυθμίσεις μονάδας αυτής της συσκευής και επιλέξτε UPB στις παραμέτρους RS232.</translation>
    </message>
    <message>
        <source>Type:UPB Channel.</source>
        <translation>Τύπος:Κανάλι UPB.</translation>
    </message>
    <message>
        <source>PRM1:Unit ID (UID) is the UPB device address;can be from 1-250.</source>
        <translation>PRM1:Το Unit ID (UID) είναι η διεύθυνση της συσκευής UPB·μπορεί να είναι από 1-250.</translation>
    </message>
    <message>
        <source>PRM2:Channel Number.</source>
        <translation>PRM2:Αριθμός καναλιού.</translation>
    </message>
    <message>
        <source>PRM3:Level,such as brightness,can be from 0-100.</source>
        <translation>PRM3:Επίπεδο,όπως η φωτεινότητα,μπορεί να είναι από 0-100.</translation>
    </message>
    <message>
        <source>PRM4:Fade Rate There are 16 fade rates in UPB,from 0-15.</source>
        <translation>PRM4:Ρυθμός μετάβασης Υπάρχουν 16 ρυθμοί μετάβασης στο UPB,από 0-15.</translation>
    </message>
    <message>
        <source>For example, to set UPB unit 8, channel 1 to 70% at once, without fade, through this device at subnet ID 1 and device ID 99, send:</source>
        <translation>Για παράδειγμα, για να ορίσετε τη μονάδα UPB 8, κανάλι 1 στο 70% αμέσως, χωρίς μετάβαση, μέσω αυτής της συσκευής με ID υποδικτύου 1 και ID συσκευής 99, στείλτε:</translation>
    </message>
    <message>
        <source>Subnet ID: 1,Device ID: 99,Type: UPB Channel,PRM1: 8,PRM2: 1,PRM3: </source>
        <translation>ID υποδικτύου: 1,ID συσκευής: 99,Τύπος: Κανάλι UPB,PRM1: 8,PRM2: 1,PRM3: </translation>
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
        <translation>Τα πρωτόκολλα VRF πολλών μαρκών είναι ενσωματωμένα, ώστε το σύστημα να συνδέεται απευθείας στην πύλη (gateway) διασύνδεσης CoolMaster.</translation>
    </message>
    <message>
        <source>To control a VRF AC system, link this device&apos;s serial port to that gateway.</source>
        <translation>Για τον έλεγχο ενός συστήματος κλιματισμού VRF, συνδέστε τη σειριακή θύρα αυτής της συσκευής σε αυτή την πύλη (gateway).</translation>
    </message>
    <message>
        <source>One UPB RS232 gateway serves one UPB network ID: two network IDs need two of these devices and two UPB RS232 gateways.</source>
        <translation>Μία πύλη (gateway) UPB RS232 εξυπηρετεί ένα ID δικτύου UPB: δύο ID δικτύου χρειάζονται δύο τέτοιες συσκευές και δύο πύλες (gateway) UPB RS232.</translation>
    </message>
    <message>
        <source>The system&apos;s panels and devices control UPB lights with bus commands, and so does the app.</source>
        <translation>Τα πάνελ και οι συσκευές του συστήματος ελέγχουν τα φωτιστικά UPB με εντολές bus, όπως και η εφαρμογή.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>In the RS232 or RS485 Parameter Configuration,set the following:</source>
        <translation>Στις παραμέτρους RS232 ή RS485,ορίστε τα εξής:</translation>
    </message>
    <message>
        <source>Mode: Select Convert Mode so that you can enable the ASCII or HEX code sending and receiving function that controls 3rd-party devices.</source>
        <translation>Λειτουργία: Επιλέξτε τη λειτουργία Μετατροπής ώστε να ενεργοποιήσετε τη λειτουργία αποστολής και λήψης κωδικών ASCII ή HEX για τον έλεγχο συσκευών τρίτων κατασκευαστών.</translation>
    </message>
    <message>
        <source>Baud Rate: You can set it to be the same baud rate of your 3rd-party device,from 300~256000.</source>
        <translation>Ρυθμός baud: Μπορείτε να ορίσετε τον ίδιο ρυθμό baud με τη συσκευή τρίτου κατασκευαστή,από 300~256000.</translation>
    </message>
    <message>
        <source>Parity Bit: Can be None,Even,or Odd. Set it as your 3rd-party device setting.</source>
        <translation>Bit ισοτιμίας: Μπορεί να είναι Κανένα,Άρτιο,ή Περιττό. Ορίστε το όπως στη ρύθμιση της συσκευής τρίτου κατασκευαστή.</translation>
    </message>
    <message>
        <source>Stop Bit: Can be 0.5, 1, 1.5, or 2. Set it as the 3rd-party device setting.</source>
        <translation>Bit τερματισμού: Μπορεί να είναι 0.5, 1, 1.5, ή 2. Ορίστε το όπως στη ρύθμιση της συσκευής τρίτου κατασκευαστή.</translation>
    </message>
    <message>
        <source>Press Save after you finish your settings.</source>
        <translation>Πατήστε Αποθήκευση όταν ολοκληρώσετε τις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Once you saved your RS232 or RS485 settings,goto the Kez to RS232 tab or the Kez to RS485 tab,depending on which port you&apos;re using to control the 3rd-party device.</source>
        <translation>Αφού αποθηκεύσετε τις ρυθμίσεις RS232 ή RS485,μεταβείτε στην καρτέλα Kez σε RS232 ή Kez σε RS485,ανάλογα με τη θύρα που χρησιμοποιείτε για τον έλεγχο της συσκευής τρίτου κατασκευαστή.</translation>
    </message>
    <message>
        <source>In the RS232 or RS485 Parameter Configuration, set the following:</source>
        <translation>Στις παραμέτρους RS232 ή RS485, ορίστε τα εξής:</translation>
    </message>
    <message>
        <source>Parity Bit: Can be None,Even,or Odd.Set it as your 3rd-party device setting.</source>
        <translation>Bit ισοτιμίας: Μπορεί να είναι Κανένα,Άρτιο,ή Περιττό.Ορίστε το όπως στη ρύθμιση της συσκευής τρίτου κατασκευαστή.</translation>
    </message>
    <message>
        <source>Stop Bit: Can be 0.5,1,1.5,or 2.Set it as the 3rd-party device setting.</source>
        <translation>Bit τερματισμού: Μπορεί να είναι 0.5,1,1.5,ή 2.Ορίστε το όπως στη ρύθμιση της συσκευής τρίτου κατασκευαστή.</translation>
    </message>
    <message>
        <source>Modbus Slave</source>
        <translation>Modbus Slave</translation>
    </message>
    <message>
        <source>A Modbus RTU network has one master only. When other software is to read and control all the system&apos;s devices, set this device up as a Modbus slave.</source>
        <translation>Ένα δίκτυο Modbus RTU έχει μόνο έναν master. Όταν άλλο λογισμικό πρόκειται να διαβάζει και να ελέγχει όλες τις συσκευές του συστήματος, ρυθμίστε αυτή τη συσκευή ως Modbus slave.</translation>
    </message>
    <message>
        <source>To do so, select the &quot;Modbus-Slave&quot; mode in the RS485 parameter configuration and set the other parameters to the speed and communication settings of the Modbus RTU network.</source>
        <translation>Για να το κάνετε, επιλέξτε τη λειτουργία &quot;Modbus-Slave&quot; στις παραμέτρους RS485 και ορίστε τις υπόλοιπες παραμέτρους σύμφωνα με την ταχύτητα και τις ρυθμίσεις επικοινωνίας του δικτύου Modbus RTU.</translation>
    </message>
    <message>
        <source>Modbus Master</source>
        <translation>Modbus Master</translation>
    </message>
    <message>
        <source>The device can also be the Modbus master and control other Modbus devices, such as VRF air conditioners, or send other Modbus commands.</source>
        <translation>Η συσκευή μπορεί επίσης να είναι ο Modbus master και να ελέγχει άλλες συσκευές Modbus, όπως κλιματιστικά VRF, ή να στέλνει άλλες εντολές Modbus.</translation>
    </message>
    <message>
        <source>To do so, set the RS485 mode to &quot;Modbus-Master&quot; and the baud rate and the rest as the Modbus RTU network requires.</source>
        <translation>Για να το κάνετε, ορίστε τη λειτουργία RS485 σε &quot;Modbus-Master&quot; και τον ρυθμό baud και τα υπόλοιπα όπως απαιτεί το δίκτυο Modbus RTU.</translation>
    </message>
    <message>
        <source>The master settings offer ready integrations with some VRF ACs, such as Toshiba and Daikin, and read the values of water meters.</source>
        <translation>Οι ρυθμίσεις master προσφέρουν έτοιμες ενσωματώσεις με ορισμένα κλιματιστικά VRF, όπως Toshiba και Daikin, και διαβάζουν τις τιμές μετρητών νερού.</translation>
    </message>
    <message>
        <source>Additionally,you can send other Modbus RTU commands from the Kez network.</source>
        <translation>Επιπλέον,μπορείτε να στέλνετε άλλες εντολές Modbus RTU από το δίκτυο Kez.</translation>
    </message>
    <message>
        <source>The VRF Modbus RTU protocols of many brands are built in, so the system links directly to their Modbus interface gateways; it already works with gateways such as IntesisBox.</source>
        <translation>Τα πρωτόκολλα VRF Modbus RTU πολλών μαρκών είναι ενσωματωμένα, ώστε το σύστημα να συνδέεται απευθείας στις πύλες (gateway) διασύνδεσης Modbus τους· λειτουργεί ήδη με πύλες (gateway) όπως το IntesisBox.</translation>
    </message>
    <message>
        <source>To control a VRF AC system, link this device&apos;s RS232 or RS485 port to the VRF gateway or VRF Modbus converter.</source>
        <translation>Για τον έλεγχο ενός συστήματος κλιματισμού VRF, συνδέστε τη θύρα RS232 ή RS485 αυτής της συσκευής στην πύλη (gateway) VRF ή στον μετατροπέα VRF Modbus.</translation>
    </message>
    <message>
        <source>To do that:</source>
        <translation>Για να το κάνετε:</translation>
    </message>
    <message>
        <source>Open this device&apos;s settings and set the RS232 or RS485 parameter configuration as the following table shows.</source>
        <translation>Ανοίξτε τις ρυθμίσεις αυτής της συσκευής και ορίστε τις παραμέτρους RS232 ή RS485 όπως δείχνει ο παρακάτω πίνακας.</translation>
    </message>
    <message>
        <source>Gateway/interface          Port    	Setting</source>
        <translation>Πύλη/διασύνδεση            Θύρα    	Ρύθμιση</translation>
    </message>
    <message>
        <source>Toshiba TCB-IFMB641T       RS485   	Modbus-Master AC brand Toshiba TCB-IFMB641T</source>
        <translation>Toshiba TCB-IFMB641T       RS485   	Modbus-Master μάρκα κλιματιστικού Toshiba TCB-IFMB641T</translation>
    </message>
    <message>
        <source>Daikin-DTA116A51           RS485   	Modbus-Master AC brand Daikin-DTA116A51</source>
        <translation>Daikin-DTA116A51           RS485   	Modbus-Master μάρκα κλιματιστικού Daikin-DTA116A51</translation>
    </message>
    <message>
        <source>IntesisBox Modbus Single   RS485   	Modbus-Master AC brand IntesisBox Single</source>
        <translation>IntesisBox Modbus Single   RS485   	Modbus-Master μάρκα κλιματιστικού IntesisBox Single</translation>
    </message>
    <message>
        <source>IntesisBox Modbus Multi    RS485   	Modbus-Master AC brand IntesisBox Multi</source>
        <translation>IntesisBox Modbus Multi    RS485   	Modbus-Master μάρκα κλιματιστικού IntesisBox Multi</translation>
    </message>
    <message>
        <source>Set the Modbus baud rate, stop bit and parity bit as the interface requires: read each interface&apos;s (gateway&apos;s) setting and set its DIP switches to match this device&apos;s settings.</source>
        <translation>Ορίστε τον ρυθμό baud, το bit τερματισμού και το bit ισοτιμίας Modbus όπως απαιτεί η διασύνδεση: διαβάστε τη ρύθμιση κάθε διασύνδεσης (πύλης) και ρυθμίστε τους διακόπτες DIP της ώστε να ταιριάζουν με τις ρυθμίσεις αυτής της συσκευής.</translation>
    </message>
</context>
<context>
    <name>ServerBlock</name>
    <message>
        <source>Server Information</source>
        <translation>Πληροφορίες διακομιστή</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Διεύθυνση IP</translation>
    </message>
    <message>
        <source>Device Information:</source>
        <translation>Πληροφορίες συσκευής:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Disable Server</source>
        <translation>Απενεργοποίηση διακομιστή</translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation>Πρόσβαση στον διακομιστή μέσω στατικής IP</translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation>Πρόσβαση στον διακομιστή μέσω ονόματος τομέα</translation>
    </message>
    <message>
        <source>Server IP Address:</source>
        <translation>Διεύθυνση IP διακομιστή:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Όνομα τομέα:</translation>
    </message>
    <message>
        <source>Server Password:</source>
        <translation>Κωδικός διακομιστή:</translation>
    </message>
    <message>
        <source>DNS Server Information</source>
        <translation>Πληροφορίες διακομιστή DNS</translation>
    </message>
    <message>
        <source>DNS Server:</source>
        <translation>Διακομιστής DNS:</translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation>Εισαγάγετε διεύθυνση IP διακομιστή!</translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation>Εισαγάγετε όνομα τομέα!</translation>
    </message>
    <message>
        <source>The length of server password is 4 characters,please input again!</source>
        <translation>Το μήκος του κωδικού διακομιστή είναι 4 χαρακτήρες,εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>Please input dns server!</source>
        <translation>Εισαγάγετε διακομιστή DNS!</translation>
    </message>
    <message>
        <source>Please input a valid dns server!</source>
        <translation>Εισαγάγετε έγκυρο διακομιστή DNS!</translation>
    </message>
    <message>
        <source>If the DNS server address is modified,the connection to the remote server may be lost,which may cause remote control and push messages to become unusable,are you sure to continue?</source>
        <translation>Αν τροποποιηθεί η διεύθυνση του διακομιστή DNS,η σύνδεση με τον απομακρυσμένο διακομιστή μπορεί να χαθεί,με αποτέλεσμα ο απομακρυσμένος έλεγχος και τα μηνύματα push να μην είναι διαθέσιμα,είστε βέβαιοι ότι θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;Network interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>
&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Η ρύθμιση της διεπαφής δικτύου θα τροποποιηθεί,θέλετε να την αλλάξετε;<byte value="xd"/>
Πατήστε &apos;Ναι&apos; για επανεκκίνηση της συσκευής και χρήση της νέας ρύθμισης.<byte value="xd"/>
Πατήστε &apos;Όχι&apos; για επιστροφή.<byte value="xd"/>
&lt;/font&gt;</translation>
    </message>
    <message>
        <source>The server password takes printable ASCII characters only,please input again!</source>
        <translation>Ο κωδικός πρόσβασης του διακομιστή δέχεται μόνο εκτυπώσιμους χαρακτήρες ASCII,εισαγάγετε ξανά!</translation>
    </message>
</context>
<context>
    <name>SetFunctionDialog</name>
    <message>
        <source>Set Function</source>
        <translation>Ορισμός λειτουργίας</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Get Sensor Status (Time Out)!</source>
        <translation>Λήψη κατάστασης αισθητήρα (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν διαβαστεί ακόμη,δεν μπορούν να τροποποιηθούν,Διαβάστε ξανά!</translation>
    </message>
</context>
<context>
    <name>SetFunctionTemplate6</name>
    <message>
        <source>Current%1</source>
        <translation>Ρεύμα%1</translation>
    </message>
    <message>
        <source>Voltage%1</source>
        <translation>Τάση%1</translation>
    </message>
</context>
<context>
    <name>SolarTemplate0</name>
    <message>
        <source>Solar Address</source>
        <translation>Διεύθυνση ηλιακού</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Διεύθυνση:</translation>
    </message>
    <message>
        <source>Solar Status</source>
        <translation>Κατάσταση ηλιακού</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Please input solar address!</source>
        <translation>Εισαγάγετε διεύθυνση ηλιακού!</translation>
    </message>
</context>
<context>
    <name>SortTableWidget</name>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>The tableWidget doesn&apos;t support sorting!</source>
        <translation>Ο πίνακας δεν υποστηρίζει ταξινόμηση!</translation>
    </message>
</context>
<context>
    <name>SourceRadioTemplate0</name>
    <message>
        <source>Enable/Disable Source</source>
        <translation>Ενεργοποίηση/Απενεργοποίηση πηγής</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Ένταση ήχου:</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>Ραδιοφωνικά κανάλια</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Frequence</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Get Basic Information (Time Out)!</source>
        <translation>Λήψη βασικών πληροφοριών (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Get Radio Channel Information (Time Out)!</source>
        <translation>Λήψη πληροφοριών ραδιοφωνικών καναλιών (Λήξη χρόνου)!</translation>
    </message>
</context>
<context>
    <name>StepSetupDlg</name>
    <message>
        <source>Step Setup</source>
        <translation>Ρύθμιση βήματος</translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation>Αρ. βήματος</translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation>Αρ. σκηνής</translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation>Χρόνος βήματος(mm:ss:ms)</translation>
    </message>
    <message>
        <source>Modify Step Information</source>
        <translation>Τροποποίηση πληροφοριών βήματος</translation>
    </message>
    <message>
        <source>Synchronously Modify Scene NO</source>
        <translation>Σύγχρονη τροποποίηση αρ. σκηνής</translation>
    </message>
    <message>
        <source>Synchronously Modify Step Time</source>
        <translation>Σύγχρονη τροποποίηση χρόνου βήματος</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα ζώνη:</translation>
    </message>
    <message>
        <source>Current Sequence:</source>
        <translation>Τρέχουσα ακολουθία:</translation>
    </message>
</context>
<context>
    <name>TemperatureBlock</name>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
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
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Βαθμονόμηση:</translation>
    </message>
</context>
<context>
    <name>TemperatureCalibration</name>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
    <message>
        <source>Temperature Calibration &amp;&amp; Broadcast Temperature</source>
        <translation>Βαθμονόμηση θερμοκρασίας &amp;&amp; εκπομπή θερμοκρασίας</translation>
    </message>
    <message>
        <source>Panel Temperature:</source>
        <translation>Θερμοκρασία πάνελ:</translation>
    </message>
    <message>
        <source>Subnet ID Of Target Device:</source>
        <translation>ID υποδικτύου συσκευής προορισμού:</translation>
    </message>
    <message>
        <source>Device ID Of Target Device:</source>
        <translation>ID συσκευής προορισμού:</translation>
    </message>
    <message>
        <source>Enable Temperature Broadcast</source>
        <translation>Ενεργοποίηση εκπομπής θερμοκρασίας</translation>
    </message>
    <message>
        <source>(If both subnet id and device id is 255 = broadcast to all network)</source>
        <translation>(Αν το ID υποδικτύου και το ID συσκευής είναι και τα δύο 255 = εκπομπή σε όλο το δίκτυο)</translation>
    </message>
    <message>
        <source>Temperature Calibration 1:</source>
        <translation>Βαθμονόμηση θερμοκρασίας 1:</translation>
    </message>
    <message>
        <source>Temperature Calibration 2:</source>
        <translation>Βαθμονόμηση θερμοκρασίας 2:</translation>
    </message>
    <message>
        <source>Temperature Calibration 3:</source>
        <translation>Βαθμονόμηση θερμοκρασίας 3:</translation>
    </message>
    <message>
        <source>Temperature Calibration 4:</source>
        <translation>Βαθμονόμηση θερμοκρασίας 4:</translation>
    </message>
    <message>
        <source>Temperature Calibration 5:</source>
        <translation>Βαθμονόμηση θερμοκρασίας 5:</translation>
    </message>
    <message>
        <source>Temperature Calibration 6:</source>
        <translation>Βαθμονόμηση θερμοκρασίας 6:</translation>
    </message>
</context>
<context>
    <name>TemperatureTemplate0</name>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
</context>
<context>
    <name>TemperatureTemplate1</name>
    <message>
        <source>Temperature Logic</source>
        <translation>Λογική θερμοκρασίας</translation>
    </message>
    <message>
        <source>Temperature Logic 1</source>
        <translation>Λογική θερμοκρασίας 1</translation>
    </message>
    <message>
        <source>Temperature Logic 2</source>
        <translation>Λογική θερμοκρασίας 2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Enable Logic</source>
        <translation>Ενεργοποίηση λογικής</translation>
    </message>
    <message>
        <source>Enable Flag</source>
        <translation>Ενεργοποίηση σημαίας</translation>
    </message>
    <message>
        <source>(200~240)</source>
        <translation>(200~240)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Logic:</source>
        <translation>Λογική:</translation>
    </message>
    <message>
        <source>Temperature Min:</source>
        <translation>Ελάχιστη θερμοκρασία:</translation>
    </message>
    <message>
        <source>Temperature Max:</source>
        <translation>Μέγιστη θερμοκρασία:</translation>
    </message>
    <message>
        <source>Flag NO:</source>
        <translation>Αρ. σημαίας:</translation>
    </message>
    <message>
        <source>Flag Status:</source>
        <translation>Κατάσταση σημαίας:</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Εντολή</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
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
        <translation>Επιλέξτε θερμοκρασία!</translation>
    </message>
    <message>
        <source>Please select flag status!</source>
        <translation>Επιλέξτε κατάσταση σημαίας!</translation>
    </message>
    <message>
        <source>The temperature min can not be greater than the temperature max,Please select temperature again!</source>
        <translation>Η ελάχιστη θερμοκρασία δεν μπορεί να είναι μεγαλύτερη από τη μέγιστη! Επιλέξτε ξανά θερμοκρασία.</translation>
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
        <translation>Ημερομηνία και ώρα της μονάδας λογικής</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ώρα:</translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation>(hh:mm:ss)</translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation>Λήψη ώρας υπολογιστή</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Geographic Location</source>
        <translation>Γεωγραφική θέση</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Γεωγραφικό πλάτος:</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Μοίρες</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Λεπτό</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Γεωγραφικό μήκος:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Τοποθεσία</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Ζώνη ώρας:</translation>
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
        <translation>Μέθοδος υπολογισμού ώρας προσευχής</translation>
    </message>
    <message>
        <source>Daylight Saving</source>
        <translation>Θερινή ώρα</translation>
    </message>
    <message>
        <source>Shift 1 Hour Before(M/D):</source>
        <translation>Μετακίνηση 1 ώρα πίσω(Μ/Η):</translation>
    </message>
    <message>
        <source>Shift 1 Hour After(M/D):</source>
        <translation>Μετακίνηση 1 ώρα μπροστά(Μ/Η):</translation>
    </message>
    <message>
        <source>Dhuhr,Maghrib Prayer Time</source>
        <translation>Ώρα προσευχής Dhuhr,Maghrib</translation>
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
        <translation>Standard(Imams Shafii,Hanbali και Maliki)</translation>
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
        <translation>Ημερομηνία και ώρα: ορίστε την ημερομηνία και την ώρα της συσκευής ή πάρτε την ώρα του υπολογιστή με το &quot;Λήψη ώρας υπολογιστή&quot; και στη συνέχεια αποθηκεύστε τις.

Τοποθεσία: επιλέξτε την πόλη με το πλήκτρο &quot;Τοποθεσία&quot; και αποθηκεύστε την τοποθεσία.

Όταν η πόλη δεν υπάρχει στη λίστα, πληκτρολογήστε χειροκίνητα το γεωγραφικό πλάτος και μήκος της.

Θερινή ώρα: η συσκευή μετακινεί το ρολόι της μία ώρα πίσω ή μπροστά στις δύο ημερομηνίες κάθε έτους.

Η ζώνη ώρας, η τοποθεσία, η ημερομηνία και η ώρα μαζί δίνουν τις ημερήσιες ώρες ανατολής και δύσης του ηλίου που χρησιμοποιεί η συσκευή.

Η εκπομπή ώρας μοιράζεται την ώρα της συσκευής στο bus, ώστε τα πάνελ να μπορούν να την εμφανίζουν και οι αισθητήρες να τη χρησιμοποιούν στη λογική τους.

Εκπέμπετε την ώρα μίας μόνο συσκευής στο bus (συσκευές με ενσωματωμένο ρολόι: χρονοδιακόπτες, μονάδες ασφαλείας, μετρητές ενέργειας και συσκευές με σύνδεση στο Internet).

Η ώρα προσευχής εισάγει τις πέντε ημερήσιες ώρες προσευχής στη λογική της συσκευής· οι ρυθμίσεις υπολογισμού επιλέγονται ανά μέθοδο.</translation>
    </message>
</context>
<context>
    <name>TimeTemplate0</name>
    <message>
        <source>Time Source</source>
        <translation>Πηγή ώρας</translation>
    </message>
    <message>
        <source>Kez BUS/PC</source>
        <translation>Kez BUS/PC</translation>
    </message>
    <message>
        <source>Energy Meter1</source>
        <translation>Μετρητής ενέργειας1</translation>
    </message>
    <message>
        <source>Energy Meter2</source>
        <translation>Μετρητής ενέργειας2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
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
        <translation>Απενεργοποίηση διακομιστή</translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation>Πρόσβαση στον διακομιστή μέσω στατικής IP</translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation>Πρόσβαση στον διακομιστή μέσω ονόματος τομέα</translation>
    </message>
    <message>
        <source>Server IP:</source>
        <translation>IP διακομιστή:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Όνομα τομέα:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Update Time</source>
        <translation>Ενημέρωση ώρας</translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation>Εκπομπή ώρας</translation>
    </message>
    <message>
        <source>Please input server ip!</source>
        <translation>Εισαγάγετε IP διακομιστή!</translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation>Εισαγάγετε όνομα τομέα!</translation>
    </message>
</context>
<context>
    <name>TrvRecords</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
</context>
<context>
    <name>ValveControlDlg</name>
    <message>
        <source>Valve Status</source>
        <translation>Κατάσταση βαλβίδας</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Λειτουργία εργασίας</translation>
    </message>
    <message>
        <source>Realtime Mode</source>
        <translation>Λειτουργία πραγματικού χρόνου</translation>
    </message>
    <message>
        <source>Sleep Mode</source>
        <translation>Λειτουργία ύπνου</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Rain And Snow Delayed</source>
        <translation>Καθυστέρηση λόγω βροχής και χιονιού</translation>
    </message>
    <message>
        <source>close</source>
        <translation>κλείσιμο</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 ημέρες</translation>
    </message>
    <message>
        <source>Rain And Snow Delayed:</source>
        <translation>Καθυστέρηση λόγω βροχής και χιονιού:</translation>
    </message>
    <message>
        <source>Capacity Unit</source>
        <translation>Μονάδα χωρητικότητας</translation>
    </message>
    <message>
        <source>Capacity Unit:</source>
        <translation>Μονάδα χωρητικότητας:</translation>
    </message>
    <message>
        <source>Valve Running Status</source>
        <translation>Κατάσταση λειτουργίας βαλβίδας</translation>
    </message>
    <message>
        <source>Irrigation Time</source>
        <translation>Χρόνος άρδευσης</translation>
    </message>
    <message>
        <source>Irrigation Capacity</source>
        <translation>Ποσότητα άρδευσης</translation>
    </message>
    <message>
        <source>Single Irrigation</source>
        <translation>Μεμονωμένη άρδευση</translation>
    </message>
    <message>
        <source>Cycle Irrigation</source>
        <translation>Κυκλική άρδευση</translation>
    </message>
    <message>
        <source>Total Time(hh:mm:ss):</source>
        <translation>Συνολικός χρόνος(hh:mm:ss):</translation>
    </message>
    <message>
        <source>Total Capacity:</source>
        <translation>Συνολική ποσότητα:</translation>
    </message>
    <message>
        <source>(L)</source>
        <translation>(L)</translation>
    </message>
    <message>
        <source>Irrigation Number:</source>
        <translation>Αριθμός αρδεύσεων:</translation>
    </message>
    <message>
        <source>Interval Time:</source>
        <translation>Χρόνος διαστήματος:</translation>
    </message>
</context>
<context>
    <name>VrfListPage</name>
    <message>
        <source>AC List Information</source>
        <translation>Πληροφορίες λίστας κλιματιστικών</translation>
    </message>
    <message>
        <source>AC NO.</source>
        <translation>Αρ. κλιματιστικού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>ASCII AC NO.</source>
        <translation>Αρ. κλιματιστικού ASCII</translation>
    </message>
    <message>
        <source>VRF Gateway Address</source>
        <translation>Διεύθυνση πύλης (gateway) VRF</translation>
    </message>
    <message>
        <source>MODBUS Status Address</source>
        <translation>Διεύθυνση κατάστασης MODBUS</translation>
    </message>
    <message>
        <source>MODBUS Control Address</source>
        <translation>Διεύθυνση ελέγχου MODBUS</translation>
    </message>
    <message>
        <source>Reset Table</source>
        <translation>Επαναφορά πίνακα</translation>
    </message>
    <message>
        <source>Reset VRF</source>
        <translation>Επαναφορά VRF</translation>
    </message>
    <message>
        <source>AC Status</source>
        <translation>Κατάσταση κλιματιστικού</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the current mapping table and search again?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να εκκαθαρίσετε τον τρέχοντα πίνακα αντιστοίχισης και να κάνετε νέα αναζήτηση;</translation>
    </message>
    <message>
        <source>You are trying to reset the device,are you sure?</source>
        <translation>Πρόκειται να κάνετε επαναφορά της συσκευής,είστε βέβαιοι;</translation>
    </message>
</context>
<context>
    <name>WaterMeterTemplate0</name>
    <message>
        <source>Water Meter General Information</source>
        <translation>Γενικές πληροφορίες μετρητή νερού</translation>
    </message>
    <message>
        <source>Modbus DevID Hexadecimal</source>
        <translation>Modbus DevID σε δεκαεξαδική μορφή</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Modbus DevID(0x01~0xF7)</source>
        <translation>Modbus DevID(0x01~0xF7)</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Γράφημα</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Διαγραφή εγγραφής</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Water Meter Consumption</source>
        <translation>Κατανάλωση μετρητή νερού</translation>
    </message>
    <message>
        <source>Consumption(Degree)</source>
        <translation>Κατανάλωση(μονάδες)</translation>
    </message>
    <message>
        <source>Modbus DevID(1~247)</source>
        <translation>Modbus DevID(1~247)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Modbus DevID </source>
        <translation>Modbus DevID </translation>
    </message>
    <message>
        <source> have changed,it will delete these records,are you sure</source>
        <translation> άλλαξαν,θα διαγραφούν αυτές οι εγγραφές,είστε βέβαιοι</translation>
    </message>
    <message>
        <source>You try to delete record,are you sure?</source>
        <translation>Πρόκειται να διαγράψετε εγγραφή,είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>You try to delete all records,are you sure?</source>
        <translation>Πρόκειται να διαγράψετε όλες τις εγγραφές,είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>Modbus DevID is invalid,please input new value!</source>
        <translation>Το Modbus DevID δεν είναι έγκυρο,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Read Successfully!</source>
        <translation>Επιτυχής ανάγνωση!</translation>
    </message>
    <message>
        <source>Water Meter Offline!</source>
        <translation>Ο μετρητής νερού είναι εκτός σύνδεσης!</translation>
    </message>
    <message>
        <source>Time Error!</source>
        <translation>Σφάλμα ώρας!</translation>
    </message>
    <message>
        <source>Water Meter:No Config,Response Ok!</source>
        <translation>Μετρητής νερού:Χωρίς ρύθμιση,Απόκριση OK!</translation>
    </message>
</context>
<context>
    <name>WeekItem</name>
    <message>
        <source>The week has been changed!</source>
        <translation>Η εβδομάδα άλλαξε!</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Εβδομάδα</translation>
    </message>
</context>
<context>
    <name>WindDirectionItem</name>
    <message>
        <source>The wind direction has been changed!</source>
        <translation>Η διεύθυνση του ανέμου άλλαξε!</translation>
    </message>
    <message>
        <source>Wind Direction</source>
        <translation>Διεύθυνση ανέμου</translation>
    </message>
</context>
<context>
    <name>WindowFieldsItem</name>
    <message>
        <source>The time has been changed!</source>
        <translation>Η ώρα άλλαξε!</translation>
    </message>
    <message>
        <source>The date has been changed!</source>
        <translation>Η ημερομηνία άλλαξε!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
</context>
<context>
    <name>ZigbeeAreaSetupDlg</name>
    <message>
        <source>The device is offline,and any changes to it won&apos;t take effect until it&apos;s powered back on.</source>
        <translation>Η συσκευή είναι εκτός σύνδεσης,και οι αλλαγές σε αυτή δεν θα ισχύσουν μέχρι να τροφοδοτηθεί ξανά.</translation>
    </message>
    <message>
        <source>Device online</source>
        <translation>Η συσκευή είναι συνδεδεμένη</translation>
    </message>
</context>
<context>
    <name>ZigbeeCurtainDlg</name>
    <message>
        <source>Curtain</source>
        <translation>Κουρτίνα</translation>
    </message>
    <message>
        <source>Curtain NO:</source>
        <translation>Αρ. κουρτίνας:</translation>
    </message>
    <message>
        <source>The curtain no has existed,please input new value!</source>
        <translation>Ο αρ. κουρτίνας υπάρχει ήδη,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Αντιστροφή</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>curtain</source>
        <translation>κουρτίνα</translation>
    </message>
    <message>
        <source>The curtain no can not be 255,please input new value!</source>
        <translation>Ο αρ. κουρτίνας δεν μπορεί να είναι 255,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceItem</name>
    <message>
        <source>Security Sensor</source>
        <translation>Αισθητήρας ασφαλείας</translation>
    </message>
    <message>
        <source>Sensor Type:</source>
        <translation>Τύπος αισθητήρα:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
</context>
<context>
    <name>ZigbeeDevicePage</name>
    <message>
        <source>The device took a new number, but its project row could not be moved!</source>
        <translation>Η συσκευή πήρε νέο αριθμό, αλλά η γραμμή της στο έργο δεν μπόρεσε να μετακινηθεί!</translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceTemplate0</name>
    <message>
        <source>Lighting</source>
        <translation>Φωτισμός</translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation>Κουρτίνα</translation>
    </message>
    <message>
        <source>Security Sensor</source>
        <translation>Αισθητήρας ασφαλείας</translation>
    </message>
    <message>
        <source>Remote Key</source>
        <translation>Πλήκτρο τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Unknown Devices</source>
        <translation>Άγνωστες συσκευές</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices</source>
        <translation>&amp;Διαγραφή επιλεγμένων συσκευών</translation>
    </message>
    <message>
        <source>Please select one item you want to delete!</source>
        <translation>Επιλέξτε ένα στοιχείο που θέλετε να διαγράψετε!</translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceTemplate1</name>
    <message>
        <source>Power Management Device</source>
        <translation>Συσκευή διαχείρισης ενέργειας</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Lighting Device</source>
        <translation>Συσκευή φωτισμού</translation>
    </message>
    <message>
        <source>Security Device</source>
        <translation>Συσκευή ασφαλείας</translation>
    </message>
    <message>
        <source>Zone NO.</source>
        <translation>Αρ. ζώνης</translation>
    </message>
    <message>
        <source>Curtain Device</source>
        <translation>Συσκευή κουρτίνας</translation>
    </message>
    <message>
        <source>Curtain NO.</source>
        <translation>Αρ. κουρτίνας</translation>
    </message>
    <message>
        <source>Fan Temperature Device</source>
        <translation>Συσκευή ανεμιστήρα/θερμοκρασίας</translation>
    </message>
    <message>
        <source>AC NO.</source>
        <translation>Αρ. κλιματιστικού</translation>
    </message>
    <message>
        <source>Scene Switch Device</source>
        <translation>Συσκευή διακόπτη σκηνών</translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation>Αρ. πλήκτρου</translation>
    </message>
    <message>
        <source>ROT Device</source>
        <translation>Συσκευή ROT</translation>
    </message>
    <message>
        <source>Environment Device</source>
        <translation>Συσκευή περιβάλλοντος</translation>
    </message>
    <message>
        <source>Environment NO.</source>
        <translation>Αρ. περιβάλλοντος</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>Άγνωστη συσκευή</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Address</source>
        <translation>&amp;Διαγραφή επιλεγμένων συσκευών ανά διεύθυνση</translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Record NO</source>
        <translation>Διαγραφή επιλεγμένων συσκευών ανά αρ. &amp;εγγραφής</translation>
    </message>
    <message>
        <source>&amp;Refresh Device Battery Info</source>
        <translation>&amp;Ανανέωση πληροφοριών μπαταρίας συσκευής</translation>
    </message>
    <message>
        <source>&amp;ROT Upgrade</source>
        <translation>Αναβάθμιση &amp;ROT</translation>
    </message>
    <message>
        <source>&amp;OTA Upgrade</source>
        <translation>Αναβάθμιση &amp;OTA</translation>
    </message>
    <message>
        <source>You try to delete the address(%1),are you sure?</source>
        <translation>Πρόκειται να διαγράψετε τη διεύθυνση(%1),είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>You try to delete the address(%1),there may be many items,are you sure?</source>
        <translation>Πρόκειται να διαγράψετε τη διεύθυνση(%1),μπορεί να υπάρχουν πολλά στοιχεία,είστε βέβαιοι;</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>ZigbeeDisbindNetworkDlg</name>
    <message>
        <source>The zigbee network will be disbanded,all devices will leave the network,and short addresses in the current network will no longer be available.The operation takes 20 seconds.Continue to do this?</source>
        <translation>Το δίκτυο Zigbee θα διαλυθεί,όλες οι συσκευές θα αποχωρήσουν από το δίκτυο,και οι σύντομες διευθύνσεις του τρέχοντος δικτύου δεν θα είναι πλέον διαθέσιμες.Η λειτουργία διαρκεί 20 δευτερόλεπτα.Συνέχεια;</translation>
    </message>
</context>
<context>
    <name>ZigbeeGatewayDlg</name>
    <message>
        <source>The daemon upgrading file is invalid!</source>
        <translation>Το αρχείο αναβάθμισης daemon δεν είναι έγκυρο!</translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading.</source>
        <translation>Προετοιμασία αναβάθμισης daemon.</translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading (Time Out)!</source>
        <translation>Προετοιμασία αναβάθμισης daemon (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress.</source>
        <translation>Αποστολή αρχείου αναβάθμισης daemon σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Failed to open daemon upgrading file!</source>
        <translation>Αποτυχία ανοίγματος αρχείου αναβάθμισης daemon!</translation>
    </message>
    <message>
        <source>The daemon upgrading file can not be empty!</source>
        <translation>Το αρχείο αναβάθμισης daemon δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress (Time Out)!</source>
        <translation>Αποστολή αρχείου αναβάθμισης daemon σε εξέλιξη (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Το αρχείο αναβάθμισης daemon στάλθηκε και η εφαρμογή της πύλης (gateway) πρέπει να αναβαθμιστεί,&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Get the daemon upgrading status (Time Out)!</source>
        <translation>Λήψη κατάστασης αναβάθμισης daemon (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>The firmware upgrading file is invalid!</source>
        <translation>Το αρχείο αναβάθμισης υλικολογισμικού δεν είναι έγκυρο!</translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading.</source>
        <translation>Προετοιμασία αναβάθμισης υλικολογισμικού.</translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading (Time Out)!</source>
        <translation>Προετοιμασία αναβάθμισης υλικολογισμικού (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress.</source>
        <translation>Αποστολή αρχείου αναβάθμισης υλικολογισμικού σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Failed to open firmware upgrading file!</source>
        <translation>Αποτυχία ανοίγματος αρχείου αναβάθμισης υλικολογισμικού!</translation>
    </message>
    <message>
        <source>The firmware upgrading file can not be empty!</source>
        <translation>Το αρχείο αναβάθμισης υλικολογισμικού δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress (Time Out)!</source>
        <translation>Αποστολή αρχείου αναβάθμισης υλικολογισμικού σε εξέλιξη (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Το αρχείο αναβάθμισης υλικολογισμικού στάλθηκε και η εφαρμογή της πύλης (gateway) πρέπει να αναβαθμιστεί,&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Get the firmware upgrading status (Time Out)!</source>
        <translation>Λήψη κατάστασης αναβάθμισης υλικολογισμικού (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>Αναβάθμιση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation>Διαδρομή αρχείου αναβάθμισης:</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>Λίστα συσκευών</translation>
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
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Διασύνδεση</translation>
    </message>
    <message>
        <source>Proto</source>
        <translation>Πρωτόκολλο</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Έκδοση υλικολογισμικού</translation>
    </message>
    <message>
        <source>Daemon Version</source>
        <translation>Έκδοση daemon</translation>
    </message>
    <message>
        <source>Update Time(Every 30s)</source>
        <translation>Ώρα ενημέρωσης(Κάθε 30s)</translation>
    </message>
    <message>
        <source>If the current firmware version of Kez-QRN-VX-LDP-V4 is less than 1.04,in order to simultaneously update the daemon and the firmware,you need to flash the new firmware once first,and then flash it again after the SDK is loaded.</source>
        <translation>Αν η τρέχουσα έκδοση υλικολογισμικού του Kez-QRN-VX-LDP-V4 είναι μικρότερη από 1.04,για να ενημερωθούν ταυτόχρονα το daemon και το υλικολογισμικό,πρέπει πρώτα να εγγράψετε μία φορά το νέο υλικολογισμικό,και να το εγγράψετε ξανά αφού φορτωθεί το SDK.</translation>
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
        <translation>Φορτωμένο</translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <translation>Μη φορτωμένο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>so(*.so)</source>
        <translation>so(*.so)</translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation>Επιλέξτε τοπικό δίκτυο!</translation>
    </message>
    <message>
        <source>Please select upgrade file!</source>
        <translation>Επιλέξτε αρχείο αναβάθμισης!</translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation>Δεν υπάρχουν συσκευές!</translation>
    </message>
    <message>
        <source>Please select one device!</source>
        <translation>Επιλέξτε μία συσκευή!</translation>
    </message>
    <message>
        <source>Don&apos;t select many devices!</source>
        <translation>Μην επιλέγετε πολλές συσκευές!</translation>
    </message>
    <message>
        <source>The upgrade file does not match the target device, please check again.</source>
        <translation>Το αρχείο αναβάθμισης δεν αντιστοιχεί στη συσκευή προορισμού, ελέγξτε ξανά.</translation>
    </message>
    <message>
        <source>Please double-check whether the upgrade file is correct,otherwise it will lead to unpredictable risks,and whether to continue the upgrade?</source>
        <translation>Ελέγξτε ξανά αν το αρχείο αναβάθμισης είναι σωστό,διαφορετικά μπορεί να προκληθούν απρόβλεπτοι κίνδυνοι,να συνεχιστεί η αναβάθμιση;</translation>
    </message>
    <message>
        <source>Kez ZB Gateway V1.04</source>
        <translation>Kez ZB Gateway V1.04</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon has been successfully upgraded.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Το daemon αναβαθμίστηκε με επιτυχία.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded &lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Το υλικολογισμικό αναβαθμίστηκε με επιτυχία &lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;and needs to be powered off and on again to take effect.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;και πρέπει να γίνει απενεργοποίηση και επανενεργοποίηση για να ισχύσει.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The gateway application is waiting for an automatic restart.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Η εφαρμογή της πύλης (gateway) αναμένει αυτόματη επανεκκίνηση.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation>Επαναφορά συσκευής (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation>Αποτυχία επαναφοράς συσκευής!</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#0000ff&apos;&gt;Το υλικολογισμικό αναβαθμίστηκε με επιτυχία.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;it will take some seconds,please wait for moment.&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;#ff0000&apos;&gt;θα διαρκέσει μερικά δευτερόλεπτα,παρακαλώ περιμένετε.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Gateway Has Confirmed No Chunk Of The Daemon File!</source>
        <translation>Η αναβάθμιση διακόπηκε: η πύλη δεν έχει επιβεβαιώσει κανένα τμήμα του αρχείου daemon!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: After Chunk %1 Of %2 Of The Daemon File, The Gateway Holds Part Of An Image!</source>
        <translation>Η αναβάθμιση διακόπηκε μετά το τμήμα %1 από %2 του αρχείου daemon: η πύλη περιέχει μέρος μιας εικόνας!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: All %1 Chunks Of The Daemon File Have Been Sent, The Gateway Has Not Confirmed The Image!</source>
        <translation>Η αναβάθμιση διακόπηκε: στάλθηκαν και τα %1 τμήματα του αρχείου daemon, η πύλη δεν έχει επιβεβαιώσει την εικόνα!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Gateway Has Confirmed No Chunk Of The Firmware File!</source>
        <translation>Η αναβάθμιση διακόπηκε: η πύλη δεν έχει επιβεβαιώσει κανένα τμήμα του αρχείου υλικολογισμικού!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: After Chunk %1 Of %2 Of The Firmware File, The Gateway Holds Part Of An Image!</source>
        <translation>Η αναβάθμιση διακόπηκε μετά το τμήμα %1 από %2 του αρχείου υλικολογισμικού: η πύλη περιέχει μέρος μιας εικόνας!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: All %1 Chunks Of The Firmware File Have Been Sent, The Gateway Has Not Confirmed The Image!</source>
        <translation>Η αναβάθμιση διακόπηκε: στάλθηκαν και τα %1 τμήματα του αρχείου υλικολογισμικού, η πύλη δεν έχει επιβεβαιώσει την εικόνα!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Daemon Has Been Upgraded, The Firmware File Has Not Been Sent!</source>
        <translation>Η αναβάθμιση διακόπηκε: το daemon αναβαθμίστηκε, το αρχείο υλικολογισμικού δεν έχει σταλεί!</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Firmware Has Been Upgraded, The Gateway Has Not Been Restarted!</source>
        <translation>Η αναβάθμιση διακόπηκε: το υλικολογισμικό αναβαθμίστηκε, η πύλη δεν έχει επανεκκινηθεί!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Upgrading..., are you sure to end upgrade and exit?</source>
        <translation>Αναβάθμιση σε εξέλιξη..., είστε βέβαιοι ότι θέλετε να τερματίσετε την αναβάθμιση και να βγείτε;</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The firmware has been successfully upgraded and needs to be powered off and on again to take effect.</source>
        <translation>Η αναβάθμιση διακόπηκε: το υλικολογισμικό αναβαθμίστηκε με επιτυχία και πρέπει να γίνει απενεργοποίηση και επανενεργοποίηση για να ισχύσει.</translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Firmware Has Been Upgraded, The Gateway Has Not Confirmed Its Restart!</source>
        <translation>Η αναβάθμιση διακόπηκε: το υλικολογισμικό αναβαθμίστηκε, η πύλη δεν έχει επιβεβαιώσει την επανεκκίνησή της!</translation>
    </message>
    <message>
        <source>A gateway&apos;s status frame arrived incomplete; the list was not changed.</source>
        <translation>Ένα πλαίσιο κατάστασης πύλης έφτασε ελλιπές· η λίστα δεν άλλαξε.</translation>
    </message>
</context>
<context>
    <name>ZigbeeLogDlg</name>
    <message>
        <source>Log Recrod List</source>
        <translation>Λίστα καταγραφών</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Περιεχόμενο:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ώρα έναρξης:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Ώρα λήξης:</translation>
    </message>
    <message>
        <source>Get Log Records (Time Out)!</source>
        <translation>Λήψη καταγραφών (Λήξη χρόνου)!</translation>
    </message>
    <message>
        <source>Failed To Get Log Records!</source>
        <translation>Αποτυχία λήψης καταγραφών!</translation>
    </message>
</context>
<context>
    <name>ZigbeeRemoteKeyDlg</name>
    <message>
        <source>Wall</source>
        <translation>Τοίχου</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Χειρός</translation>
    </message>
    <message>
        <source>Combination On/Off</source>
        <translation>Συνδυασμός On/Off</translation>
    </message>
    <message>
        <source>Combination On</source>
        <translation>Συνδυασμός On</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Remote Key</source>
        <translation>Πλήκτρο τηλεχειριστηρίου</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Key NO:</source>
        <translation>Αρ. πλήκτρου:</translation>
    </message>
    <message>
        <source>The key no has existed,please input new value!</source>
        <translation>Ο αρ. πλήκτρου υπάρχει ήδη,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation>Τα δεδομένα δεν έχουν αναγνωστεί ακόμη,δεν μπορούν να τροποποιηθούν,διαβάστε ξανά!</translation>
    </message>
    <message>
        <source>Too many entries to save in one packet (at most %1)!</source>
        <translation>Πάρα πολλές καταχωρίσεις για αποθήκευση σε ένα πακέτο (το πολύ %1)!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Επιτυχία!</translation>
    </message>
</context>
<context>
    <name>ZigbeeSceneSetupDlg</name>
    <message>
        <source>Scene Setup</source>
        <translation>Ρύθμιση σκηνής</translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation>Αρ. καναλιού</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Channels Of Current Scene</source>
        <translation>Κανάλια τρέχουσας σκηνής</translation>
    </message>
    <message>
        <source>Synchronously Modify Action</source>
        <translation>Σύγχρονη τροποποίηση ενέργειας</translation>
    </message>
    <message>
        <source>Synchronously Modify State</source>
        <translation>Σύγχρονη τροποποίηση κατάστασης</translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation>Τρέχουσα ζώνη:</translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation>Τρέχουσα σκηνή:</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation>Ρυθμιστής φωτισμού (dimmer)</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Cool Warm</source>
        <translation>Ψυχρό θερμό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>On Off</source>
        <translation>On Off</translation>
    </message>
</context>
<context>
    <name>ZigbeeSecurityBasicDlg</name>
    <message>
        <source>Console Address</source>
        <translation>Διεύθυνση κονσόλας</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation>ID υποδικτύου:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID συσκευής:</translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation>Εισαγάγετε ID υποδικτύου και ID συσκευής!</translation>
    </message>
</context>
<context>
    <name>ZigbeeSecurityBypassDlg</name>
    <message>
        <source>Auto Bypass</source>
        <translation>Αυτόματη παράκαμψη</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>SubID</source>
        <translation>SubID</translation>
    </message>
    <message>
        <source>DevID</source>
        <translation>DevID</translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation>Prm1</translation>
    </message>
    <message>
        <source>Target From</source>
        <translation>Στόχος από</translation>
    </message>
    <message>
        <source>When about to arm,this module will be checked if everyone is ok.for example,if windows are closed,you can select up to 16 devices for checking.</source>
        <translation>Πριν από την όπλιση,η μονάδα ελέγχει αν όλα είναι εντάξει.Για παράδειγμα,αν τα παράθυρα είναι κλειστά,μπορείτε να επιλέξετε έως 16 συσκευές για έλεγχο.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>ZigbeeSecuritySensorDlg</name>
    <message>
        <source>Security Sensor</source>
        <translation>Αισθητήρας ασφαλείας</translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation>Αρ. ζώνης:</translation>
    </message>
    <message>
        <source>The zone no has existed,please input new value!</source>
        <translation>Ο αρ. ζώνης υπάρχει ήδη,εισαγάγετε νέα τιμή!</translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation>Προσθήκη στην αρχική σελίδα</translation>
    </message>
    <message>
        <source>Burglar Test</source>
        <translation>Δοκιμή διάρρηξης</translation>
    </message>
    <message>
        <source>Fire Test</source>
        <translation>Δοκιμή πυρκαγιάς</translation>
    </message>
    <message>
        <source>Police Panic Test</source>
        <translation>Δοκιμή πανικού αστυνομίας</translation>
    </message>
    <message>
        <source>DoorBell Test</source>
        <translation>Δοκιμή κουδουνιού</translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Διακοπή δοκιμής</translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation>Το σχόλιο δεν μπορεί να είναι κενό!</translation>
    </message>
    <message>
        <source>homepage sensor</source>
        <translation>αισθητήρας αρχικής σελίδας</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>προειδοποίηση</translation>
    </message>
    <message>
        <source>Testing...,you need to stop the test,are you sure to continue?</source>
        <translation>Δοκιμή σε εξέλιξη...,πρέπει να διακόψετε τη δοκιμή,είστε βέβαιοι ότι θέλετε να συνεχίσετε;</translation>
    </message>
</context>
</TS>
